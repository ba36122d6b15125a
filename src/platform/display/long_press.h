#pragma once
#include <functional>

#include "platform/core/lifetime.h"
#include "platform/display/geometry.h"
#include "platform/time/virtual_clock.h"

namespace platform {

// A press held on something that takes no taps. Once it has lasted kHoldMs the listener
// hears that the hold began, and when the pointer is let go that it ended. A press that
// reaches a tap handler stays a tap, however long it lasts.
class LongPress {
 public:
  static constexpr Millis kHoldMs = 500;
  using Began = std::function<void(Point)>;
  using Ended = std::function<void()>;

  explicit LongPress(VirtualClock& clock) : clock_(clock) {}

  // One listener; it is dropped once `owner` is discarded.
  void listen(Began began, Ended ended, Watch owner);

  // From pointer routing.
  void pressed(Point at, bool reachedTapHandler);
  void released();
  bool holding() const { return holding_; }

 private:
  void stopWaiting();
  bool listening() const { return began_ && !owner_.expired(); }

  VirtualClock& clock_;
  Began began_;
  Ended ended_;
  Watch owner_;
  TimerId wait_;
  bool holding_ = false;
};

}  // namespace platform
