#include "platform/runtime.h"

#include <algorithm>

namespace platform {

Runtime::Runtime(const std::string& assetsRoot) : library_(assetsRoot), factory_(library_), tweens_(clock_) {}

Millis Runtime::nextFrameTime() const {
  const Millis now = clock_.now();
  // Frames fall on multiples of the interval, strictly after whatever started them.
  const Millis aligned = (now / kFrameInterval + 1) * kFrameInterval;
  return std::max(lastFrameTick_ + kFrameInterval, aligned);
}

std::optional<Millis> Runtime::nextDeadline() const {
  std::optional<Millis> next = clock_.nextDue();
  if (animating()) {
    const Millis frame = nextFrameTime();
    if (!next || frame < *next) next = frame;
  }
  return next;
}

void Runtime::frameTick() {
  stage_.frameTick();
  tweens_.update();
}

void Runtime::advanceTo(Millis t) {
  for (;;) {
    const std::optional<Millis> timer = clock_.nextDue();
    const bool frames = animating();
    const Millis frame = frames ? nextFrameTime() : 0;
    if (frames && frame <= t && (!timer || frame <= *timer)) {
      clock_.setNow(frame);
      lastFrameTick_ = frame;
      frameTick();
    } else if (timer && *timer <= t) {
      clock_.runNext(t);
    } else {
      break;
    }
    ++work_;
    settle();
  }
  clock_.setNow(t);
}

void Runtime::pointerDown(Point stagePoint) {
  stage_.pointerDown(stagePoint);
  ++work_;
  settle();
}

void Runtime::pointerUp(Point stagePoint) {
  stage_.pointerUp(stagePoint);
  ++work_;
  settle();
}

}  // namespace platform
