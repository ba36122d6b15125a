#pragma once
#include <algorithm>
#include <optional>

#include "platform/time/virtual_clock.h"

namespace app {

// How the desktop loop spends the time when nothing is to be drawn: it draws ahead what the
// next tap may show while nothing is due for a while, else it sleeps until the next input
// or deadline.

// Drawing ahead starts only when the next deadline is at least this far off, so that it
// never holds up an animation frame.
inline constexpr platform::Millis kDrawAheadSlackMs = 30;

// Whether there is time to draw ahead at `now`, with `inputWaiting` or not.
constexpr bool timeToDrawAhead(bool inputWaiting, std::optional<platform::Millis> deadline, platform::Millis now) {
  return !inputWaiting && (!deadline || *deadline - now > kDrawAheadSlackMs);
}

// How long to sleep at `now` waiting for input: until the deadline, at least a
// millisecond once it is due, or for ever (-1) with none.
constexpr int restTimeoutMs(std::optional<platform::Millis> deadline, platform::Millis now) {
  if (!deadline) return -1;
  return static_cast<int>(std::clamp<platform::Millis>(*deadline - now, 1, 1 << 30));
}

}  // namespace app
