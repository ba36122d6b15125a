/*
 * Translates window coordinates to stage coordinates and passes presses, releases and moves to the
 * runtime. A flag set by the press decides whether the release that follows is passed on.
 */
#include "app/window_pointer.h"

#include <algorithm>

namespace app {

void WindowPointer::down(double x, double y) {
  const std::optional<platform::Point> at = fit_.onStage(x, y);
  pressed_ = at.has_value();
  if (at) runtime_.pointerDown(*at);
}

void WindowPointer::up(double x, double y) {
  // A press that began on a bar never reached the runtime, so its release is dropped too.
  if (!pressed_) return;
  pressed_ = false;
  if (const std::optional<platform::Point> at = fit_.onStage(x, y))
    runtime_.pointerUp(*at);
  else
    runtime_.pointerCancel();
}

std::optional<platform::Point> WindowPointer::move(double x, double y) {
  const std::optional<platform::Point> at = fit_.onStage(x, y);
  // The unclamped point may lie off the stage: x = -20 becomes 0.
  platform::Point p = fit_.toStage(x, y);
  // Just inside the edge: the stage's own rectangle excludes its far sides.
  p.x = std::clamp(p.x, 0.0, platform::Stage::kWidth - 0.5);
  p.y = std::clamp(p.y, 0.0, platform::Stage::kHeight - 0.5);
  runtime_.pointerMove(p);
  return at;
}

}  // namespace app
