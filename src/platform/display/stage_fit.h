#pragma once
#include <optional>

#include "platform/display/geometry.h"

namespace platform {

// How the 480 x 800 stage fills a window of another shape.
enum class ScaleMode {
  ExactFit,   // stretched to fill the window, proportions not kept
  Letterbox,  // the largest uniform scale that fits, centred, bars beside it
};

// The mapping between stage units and window pixels, one for drawing and input alike so
// a tap lands on what is drawn under it.
struct StageFit {
  double scaleX = 1, scaleY = 1;
  double offsetX = 0, offsetY = 0;  // window pixels left of and above the stage

  static StageFit of(ScaleMode mode, int windowWidth, int windowHeight);

  // The stage's rectangle in window pixels.
  Rect viewport() const;
  // Where a window pixel falls on the stage; may lie outside it (on a bar).
  Point toStage(double windowX, double windowY) const;
  // As toStage, but nothing for a point on a bar: the bars are not part of the stage.
  std::optional<Point> onStage(double windowX, double windowY) const;
};

}  // namespace platform
