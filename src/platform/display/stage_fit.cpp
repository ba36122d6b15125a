#include "platform/display/stage_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/stage.h"

namespace platform {

StageFit StageFit::of(ScaleMode mode, int windowWidth, int windowHeight) {
  const double w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
  const bool exact = mode == ScaleMode::ExactFit || (mode == ScaleMode::Fit && fillsExactly(windowWidth, windowHeight));
  if (exact) return {w / Stage::kWidth, h / Stage::kHeight, 0, 0};
  const double scale = std::min(w / Stage::kWidth, h / Stage::kHeight);
  // Whole-pixel offsets keep the pictures' rasters on the pixel grid.
  const double offsetX = std::floor((w - Stage::kWidth * scale) / 2);
  const double offsetY = std::floor((h - Stage::kHeight * scale) / 2);
  return {scale, scale, offsetX, offsetY};
}

bool StageFit::fillsExactly(int windowWidth, int windowHeight) {
  // In whole numbers, so a window exactly 7 % off is the same on every build: with the
  // window's aspect w/h and the stage's W/H, w*H <= 1.07 * h*W and h*W <= 1.07 * w*H.
  const std::int64_t window = std::int64_t{std::max(windowWidth, 1)} * static_cast<std::int64_t>(Stage::kHeight);
  const std::int64_t stage = std::int64_t{std::max(windowHeight, 1)} * static_cast<std::int64_t>(Stage::kWidth);
  return window * 100 <= stage * 107 && stage * 100 <= window * 107;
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
