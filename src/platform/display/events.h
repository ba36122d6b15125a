#pragma once
#include <functional>
#include <string>

#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;

enum class PointerEventType { Down, Click };

struct PointerEvent {
  PointerEventType type;
  DisplayObject* target;         // the deepest object hit
  DisplayObject* currentTarget;  // the object whose handler runs (bubbling)
  Point stagePoint;
};

using PointerHandler = std::function<void(PointerEvent&)>;

}  // namespace platform
