#include "platform/runtime.h"

#include <algorithm>

#include "platform/core/log.h"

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
    const bool frameDue = animating() && nextFrameTime() <= t && (!timer || nextFrameTime() <= *timer);
    if (!frameDue && !(timer && *timer <= t)) break;
    EventScope event(*this);
    if (frameDue) {
      const Millis frame = nextFrameTime();
      clock_.setNow(frame);
      lastFrameTick_ = frame;
      frameTick();
    } else {
      clock_.runNext(t);
    }
  }
  clock_.setNow(t);
}

void Runtime::pointerDown(Point stagePoint) {
  EventScope event(*this);
  const bool reacts = stage_.pointerDown(stagePoint);
  longPress_.pressed(stagePoint, reacts);
}

void Runtime::pointerUp(Point stagePoint) {
  EventScope event(*this);
  longPress_.released();
  stage_.pointerUp(stagePoint);
}

void Runtime::pointerCancel() {
  EventScope event(*this);
  longPress_.released();
  stage_.pointerCancel();
}

void Runtime::pointerMove(Point stagePoint) {
  EventScope event(*this, false);
  // A move nobody follows changes nothing on screen: no redraw for it.
  event.countAsWork(stage_.pointerMove(stagePoint));
}

void Runtime::atEventEnd(std::function<void()> fn, Watch owner) {
  if (!inEvent()) {
    fn();
    return;
  }
  atEventEnd_.emplace_back(std::move(fn), std::move(owner));
}

void Runtime::afterEveryEvent(std::function<void()> fn, Watch owner) {
  afterEveryEvent_.emplace_back(std::move(fn), std::move(owner));
}

namespace {

void runGuarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    logWarning(std::string("work at the end of an event failed: ") + e.what());
  }
}

}  // namespace

void Runtime::endEvent(bool countsAsWork) {
  if (--eventDepth_ > 0) return;
  // End-of-event work may ask for more; that runs in the same pass, still inside the event,
  // so nothing is put off past its end.
  ++eventDepth_;
  while (!atEventEnd_.empty()) {
    auto due = std::move(atEventEnd_);
    atEventEnd_.clear();
    for (auto& [fn, owner] : due) {
      if (!owner.expired()) runGuarded(fn);
    }
  }
  if (countsAsWork) {
    std::erase_if(afterEveryEvent_, [](const auto& entry) { return entry.second.expired(); });
    for (size_t i = 0; i < afterEveryEvent_.size(); ++i) {
      const auto fn = afterEveryEvent_[i].first;  // the list may grow while it runs
      runGuarded(fn);
    }
  }
  --eventDepth_;
  if (countsAsWork) ++work_;
  settle();
}

}  // namespace platform
