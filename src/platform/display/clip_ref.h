#pragma once
#include "platform/display/display_object.h"

namespace platform {

// A reference to a display object that reads null once the object has been discarded.
template <class T>
class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(T* object) : object_(object), watch_(object ? object->watch() : Watch{}) {}  // NOLINT: implicit by design
  T* get() const { return object_ && !watch_.expired() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = ClipRef(); }

 private:
  T* object_ = nullptr;
  Watch watch_;
};

}  // namespace platform
