#pragma once
#include <optional>

#include "platform/display/stage_fit.h"
#include "platform/runtime.h"

namespace app {

// Mouse and touch input in window pixels, taken to the stage through the same fit the
// window is drawn with. The margins beside a letterboxed stage are not stage: a press
// there reaches nothing (objects parked off the stage must not take it), a press let go
// there ends without a click, and a move there follows the pointer only to the stage's edge.
class WindowPointer {
 public:
  explicit WindowPointer(platform::Runtime& runtime) : runtime_(runtime) {}

  void setFit(const platform::StageFit& fit) { fit_ = fit; }
  const platform::StageFit& fit() const { return fit_; }

  void down(double x, double y);
  void up(double x, double y);
  // Where the pointer now is on the stage, or nothing while it is on a bar.
  std::optional<platform::Point> move(double x, double y);

 private:
  platform::Runtime& runtime_;
  platform::StageFit fit_;
  bool pressed_ = false;
};

}  // namespace app
