#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/time/virtual_clock.h"
#include "platform/tween/easing.h"

namespace platform {

struct TweenId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

// End values of a tween; properties left empty do not change.
struct TweenTo {
  std::optional<double> x = {}, y = {}, scaleX = {}, scaleY = {}, rotation = {}, alpha = {};
  std::optional<Point> via = {};  // a position tween may pass through this point (a curve)
};

// Tweens of display properties on the virtual clock. Values are refreshed on every frame
// tick; the end values and the completion run at the exact end time. A tween dies with its
// target.
class Tweener {
 public:
  explicit Tweener(VirtualClock& clock) : clock_(clock) {}

  TweenId to(DisplayObject& target, Millis duration, const TweenTo& end, Easing easing = ease::linear,
             std::function<void()> onComplete = {});
  // Generic form for values that are not display properties (e.g. a transition's radius).
  TweenId value(DisplayObject& owner, Millis duration, std::function<void(double)> apply, Easing easing,
                std::function<void()> onComplete = {});
  void cancel(TweenId id);
  void cancelAllOf(const DisplayObject& target);
  bool running(TweenId id) const;
  bool anyRunningOn(const DisplayObject& target) const;
  bool anyRunning() const;
  void update();  // apply current values (called on frame ticks)

 private:
  struct Tween {
    std::uint64_t id;
    const DisplayObject* target;
    Watch watch;
    Millis start, duration;
    Easing easing;
    std::function<void(double)> apply;  // eased progress 0..1
    TimerId endTimer;
  };
  void finish(std::uint64_t id, std::function<void()> onComplete);
  VirtualClock& clock_;
  std::uint64_t nextId_ = 1;
  std::vector<Tween> tweens_;
};

}  // namespace platform
