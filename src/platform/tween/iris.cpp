/*
 * Runs an iris as a tween of the target's iris progress, upwards to open and downwards to close,
 * and removes the iris at the end.
 */
#include "platform/tween/iris.h"

namespace platform {

TweenId iris(Tweener& tweener, DisplayObject& target, Iris::Shape shape, IrisDirection direction, Millis duration,
             Easing easing, std::function<void()> onComplete) {
  const bool opening = direction == IrisDirection::In;
  target.iris = Iris{shape, opening ? 0.0 : 1.0};
  if (opening) target.visible = true;
  DisplayObject* t = &target;
  return tweener.value(
      target, duration, [t, opening](double p) { t->iris->progress = opening ? p : 1 - p; }, easing,
      [t, opening, done = std::move(onComplete)] {
        // Cleared before done runs, so that an iris begun in that callback is not wiped.
        t->iris.reset();
        if (!opening) t->visible = false;
        if (done) done();
      });
}

}  // namespace platform
