#include "platform/render/stage_painter.h"

#include <cairo.h>

#include <cmath>

#include "platform/render/renderer.h"

namespace platform {

namespace {

PixelBox deviceClip(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_set_matrix(cr, &m);
  return {static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)), static_cast<int>(std::ceil(x2)),
          static_cast<int>(std::ceil(y2))};
}

void clipToAreas(cairo_t* cr, const std::vector<PixelBox>& areas) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  for (const PixelBox& a : areas) cairo_rectangle(cr, a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
}

}  // namespace

std::vector<PixelBox> StagePainter::paint(cairo_t* cr, const Stage& stage, double sx, double sy,
                                          RasterCache& rasters) {
  DrawnFrame now = noteStage(cr, stage, sx, sy, rasters, texts_);
  texts_.endFrame();
  const PixelBox screen = deviceClip(cr);
  std::vector<PixelBox> areas = known_ ? changedAreas(last_, now, screen) : std::vector<PixelBox>{screen};
  last_ = std::move(now);
  known_ = true;
  if (areas.empty()) return areas;
  cairo_save(cr);
  clipToAreas(cr, areas);
  renderStage(cr, stage, sx, sy, rasters, &texts_);
  cairo_restore(cr);
  return areas;
}

}  // namespace platform
