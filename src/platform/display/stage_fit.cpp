/*
 * Works out the scales and offsets that place the stage in a window, then uses the same four
 * numbers forwards for the viewport and backwards for input points.
 */
#include "platform/display/stage_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"

namespace platform {

StageFit StageFit::of(ScaleMode mode, int windowWidth, int windowHeight) {
  // At least 1, so that a window of no size gives no zero scale for toStage to divide by.
  const double w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
  if (mode == ScaleMode::ExactFit) return {w / Stage::kWidth, h / Stage::kHeight, 0, 0};
  // A 1080 x 1920 window allows 2.25 across and 2.4 down; 2.25 is taken, leaving 60 pixels above.
  const double scale = std::min(w / Stage::kWidth, h / Stage::kHeight);
  // Whole-pixel offsets keep the pictures' rasters on the pixel grid.
  const double offsetX = std::floor((w - Stage::kWidth * scale) / 2);
  const double offsetY = std::floor((h - Stage::kHeight * scale) / 2);
  return {scale, scale, offsetX, offsetY};
}

Rect StageFit::viewport() const { return {offsetX, offsetY, Stage::kWidth * scaleX, Stage::kHeight * scaleY}; }

Point StageFit::toStage(double windowX, double windowY) const {
  return {(windowX - offsetX) / scaleX, (windowY - offsetY) / scaleY};
}

std::optional<Point> StageFit::onStage(double windowX, double windowY) const {
  const Point p = toStage(windowX, windowY);
  if (!Rect{0, 0, Stage::kWidth, Stage::kHeight}.contains(p)) return std::nullopt;
  return p;
}

}  // namespace platform
