#pragma once
#include <optional>

#include "platform/display/geometry.h"

namespace platform {

// How the 480 x 800 stage fills a window of another shape.
enum class ScaleMode {
  Fit,        // filled exactly while that stretches the stage by 7 % at most, else letterboxed
  ExactFit,   // stretched to fill the window, proportions not kept
  Letterbox,  // the largest uniform scale that fits, centred, margins beside it
};

// The colour of the margins beside a letterboxed stage: the dark green-grey of the art's
// outlines, a shade deeper, so the margins read as the frame around the ward.
constexpr unsigned kStageMarginColour = 0x2d3b39;

// The mapping between stage units and window pixels, one for drawing and input alike so
// a tap lands on what is drawn under it.
struct StageFit {
  double scaleX = 1, scaleY = 1;
  double offsetX = 0, offsetY = 0;  // window pixels left of and above the stage

  static StageFit of(ScaleMode mode, int windowWidth, int windowHeight);
  // True when the window's shape is within 7 % of the stage's, either way: its aspect ratio
  // over the stage's (or the stage's over its) is 1.07 at most.
  static bool fillsExactly(int windowWidth, int windowHeight);

  // The stage's rectangle in window pixels.
  Rect viewport() const;
  // Where a window pixel falls on the stage; may lie outside it (on a margin).
  Point toStage(double windowX, double windowY) const;
  // As toStage, but nothing for a point on a margin: the margins are not part of the stage.
  std::optional<Point> onStage(double windowX, double windowY) const;
};

}  // namespace platform
