#pragma once
#include <functional>
#include <string>

#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;

// Move goes to every object on stage that listens for it, wherever the pointer is, so that
// what follows the pointer keeps up with it.
enum class PointerEventType { Down, Click, Move };

struct PointerEvent {
  PointerEventType type;
  DisplayObject* target;         // the deepest object hit
  DisplayObject* currentTarget;  // the object whose handler runs (bubbling)
  Point stagePoint;
};

using PointerHandler = std::function<void(PointerEvent&)>;

}  // namespace platform
