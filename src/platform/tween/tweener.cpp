/*
 * Keeps a list of running tweens, each paired with an end timer on the clock. The frame tick calls
 * update, which applies the eased progress for the current time; the end timer calls finish, which
 * applies the end value and runs the completion. Property tweens are built on value, so both kinds
 * share this path. The target's watch guards the raw pointers: expired tweens are not applied, and
 * the next update erases them.
 */
#include "platform/tween/tweener.h"

#include <algorithm>

namespace platform {

TweenId Tweener::to(DisplayObject& target, Millis duration, const TweenTo& end, Easing easing,
                    std::function<void()> onComplete) {
  // Start values are captured once, so each update computes from them and not from the last
  // applied value.
  struct From {
    double x, y, scaleX, scaleY, rotation, alpha;
  } from{target.x, target.y, target.scaleX, target.scaleY, target.rotation, target.alpha};
  DisplayObject* t = &target;
  auto apply = [t, from, end](double p) {
    auto lerp = [p](double a, double b) { return a + (b - a) * p; };
    if (end.via && (end.x || end.y)) {
      // Quadratic curve from the start through `via` (its control point is chosen so that
      // the curve passes through via at the half-way time).
      const double ex = end.x.value_or(from.x), ey = end.y.value_or(from.y);
      // Solving the curve at p = 0.5 for the control point gives 2 * via - (start + end) / 2. With
      // x from 0 to 100 through 80 it is 110, and half-way gives 0.5 * 110 + 0.25 * 100 = 80.
      const double cx = 2 * end.via->x - (from.x + ex) / 2, cy = 2 * end.via->y - (from.y + ey) / 2;
      const double q = 1 - p;
      t->x = q * q * from.x + 2 * q * p * cx + p * p * ex;
      t->y = q * q * from.y + 2 * q * p * cy + p * p * ey;
    } else {
      if (end.x) t->x = lerp(from.x, *end.x);
      if (end.y) t->y = lerp(from.y, *end.y);
    }
    if (end.scaleX) t->scaleX = lerp(from.scaleX, *end.scaleX);
    if (end.scaleY) t->scaleY = lerp(from.scaleY, *end.scaleY);
    if (end.rotation) t->rotation = lerp(from.rotation, *end.rotation);
    if (end.alpha) t->alpha = lerp(from.alpha, *end.alpha);
  };
  return value(target, duration, apply, easing, std::move(onComplete));
}

TweenId Tweener::value(DisplayObject& owner, Millis duration, std::function<void(double)> apply, Easing easing,
                       std::function<void()> onComplete) {
  const std::uint64_t id = nextId_++;
  if (duration < 0) duration = 0;
  Tween tween{id, &owner, owner.watch(), clock_.now(), duration, easing, std::move(apply), {}};
  tween.endTimer = clock_.setTimeout(
      duration, [this, id, done = std::move(onComplete)]() mutable { finish(id, std::move(done)); }, owner.watch());
  tweens_.push_back(std::move(tween));
  return TweenId{id};
}

void Tweener::finish(std::uint64_t id, std::function<void()> onComplete) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
  if (it == tweens_.end()) return;
  // Taken out of the list first, because apply and onComplete may start or cancel tweens and so
  // change tweens_.
  Tween tween = std::move(*it);
  tweens_.erase(it);
  if (tween.watch.expired()) return;
  tween.apply(tween.easing(1.0));
  if (onComplete) onComplete();
}

void Tweener::cancel(TweenId id) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id.value; });
  if (it == tweens_.end()) return;
  // The completion lives in the end timer's callback, so cancelling drops it too; the target keeps
  // its last applied values.
  clock_.cancel(it->endTimer);
  tweens_.erase(it);
}

void Tweener::cancelAllOf(const DisplayObject& target) {
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    if (it->target == &target) {
      clock_.cancel(it->endTimer);
      it = tweens_.erase(it);
    } else {
      ++it;
    }
  }
}

bool Tweener::running(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.id == id.value && !t.watch.expired(); });
}

bool Tweener::anyRunningOn(const DisplayObject& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.target == &target && !t.watch.expired(); });
}

bool Tweener::anyRunning() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.watch.expired(); });
}

void Tweener::update() {
  std::erase_if(tweens_, [](const Tween& t) { return t.watch.expired(); });
  const Millis now = clock_.now();
  for (auto& t : tweens_) {
    // A zero duration would divide by zero below; finish applies the end value of such a tween.
    if (t.duration <= 0) continue;
    const double p = std::clamp(static_cast<double>(now - t.start) / static_cast<double>(t.duration), 0.0, 1.0);
    t.apply(t.easing(p));
  }
}

}  // namespace platform
