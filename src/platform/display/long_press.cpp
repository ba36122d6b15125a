/*
 * Turns a press into a timed hold: pressed() starts a timer that fires began_, and released()
 * either cancels that timer or, once the hold has begun, calls ended_.
 */
#include "platform/display/long_press.h"

namespace platform {

void LongPress::listen(Began began, Ended ended, Watch owner) {
  began_ = std::move(began);
  ended_ = std::move(ended);
  owner_ = std::move(owner);
}

void LongPress::pressed(Point at, bool reachedTapHandler) {
  released();  // a second press without a release ends the first
  if (reachedTapHandler || !listening()) return;
  wait_ = clock_.setTimeout(
      kHoldMs,
      [this, at] {
        // This timer has fired, so released() must find no id left to cancel.
        wait_ = {};
        holding_ = true;
        began_(at);
      },
      owner_);
}

void LongPress::released() {
  stopWaiting();
  if (!holding_) return;
  holding_ = false;
  if (listening()) ended_();
}

void LongPress::stopWaiting() {
  if (wait_) clock_.cancel(wait_);
  wait_ = {};
}

}  // namespace platform
