#pragma once
#include <functional>
#include <string>

#include "platform/display/display_object.h"

namespace platform {

// A live control: a handler under `key` (attaching it again changes nothing), out of the
// keyboard focus order, with a hand cursor when asked.
inline void makeButton(DisplayObject& target, PointerEventType type, const std::string& key,
                       std::function<void()> action, bool handCursor = true) {
  target.on(type, key, [action = std::move(action)](PointerEvent&) { action(); });
  if (handCursor) target.buttonMode = true;
  target.tabEnabled = false;
}

// Undoes makeButton: the handler goes and so does the hand cursor.
inline void unmakeButton(DisplayObject& target, PointerEventType type, const std::string& key) {
  target.off(type, key);
  target.buttonMode = false;
}

}  // namespace platform
