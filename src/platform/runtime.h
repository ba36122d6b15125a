#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/long_press.h"
#include "platform/display/stage.h"
#include "platform/time/virtual_clock.h"
#include "platform/tween/tweener.h"

namespace platform {

// The engine core a host drives: the clip library, the display tree, the one virtual
// clock, tweens. Frame ticks run only while something animates, so a still screen costs
// nothing between timer deadlines.
class Runtime {
 public:
  static constexpr Millis kFrameInterval = 20;  // 50 frames per second

  explicit Runtime(const std::string& assetsRoot);

  ClipLibrary& library() { return library_; }
  ClipFactory& factory() { return factory_; }
  VirtualClock& clock() { return clock_; }
  Tweener& tweens() { return tweens_; }
  Stage& stage() { return stage_; }
  LongPress& longPress() { return longPress_; }

  // Runs every frame tick and timer due up to `t`, in time order, then sets the clock to t.
  void advanceTo(Millis t);
  void advanceBy(Millis ms) { advanceTo(clock_.now() + ms); }
  // When the next piece of work is due (a timer or, while animating, a frame tick).
  std::optional<Millis> nextDeadline() const;
  bool animating() const { return stage_.anyClipPlaying() || tweens_.anyRunning(); }

  void pointerDown(Point stagePoint);
  void pointerUp(Point stagePoint);
  void pointerCancel();
  void pointerMove(Point stagePoint);
  // Runs work from outside (a lifecycle notice, a key) as one event.
  template <class F>
  void run(F&& work) {
    EventScope event(*this);
    work();
  }
  // Counts the pieces of work done so far; a host redraws when it has moved.
  std::uint64_t workDone() const { return work_; }
  // Frees what the last event discarded.
  void settle() { stage_.graveyard().empty(); }

  // True while an event (input, a timer, a frame tick, work given to run) is being handled.
  bool inEvent() const { return eventDepth_ > 0; }
  // Runs `fn` once when the current event has finished, before what it discarded is freed;
  // at once when called outside any event. Dropped if `owner` is discarded first.
  void atEventEnd(std::function<void()> fn, Watch owner);
  // Runs `fn` at the end of every event that did something, for as long as `owner` lives:
  // for what follows the state of the whole screen.
  void afterEveryEvent(std::function<void()> fn, Watch owner);

 private:
  // Marks one event: the outermost one, when it ends, runs the end-of-event work.
  class EventScope {
   public:
    explicit EventScope(Runtime& runtime, bool countsAsWork = true) : runtime_(runtime), counts_(countsAsWork) {
      ++runtime_.eventDepth_;
    }
    ~EventScope() { runtime_.endEvent(counts_); }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    void countAsWork(bool counts) { counts_ = counts; }

   private:
    Runtime& runtime_;
    bool counts_;
  };
  void endEvent(bool countsAsWork);

  Millis nextFrameTime() const;
  void frameTick();

  ClipLibrary library_;
  ClipFactory factory_;
  VirtualClock clock_;
  Tweener tweens_;
  Stage stage_;
  LongPress longPress_{clock_};
  Millis lastFrameTick_ = -kFrameInterval;
  std::uint64_t work_ = 0;
  int eventDepth_ = 0;
  std::vector<std::pair<std::function<void()>, Watch>> atEventEnd_;
  std::vector<std::pair<std::function<void()>, Watch>> afterEveryEvent_;
};

}  // namespace platform
