/*
 * Notes the whole stage without drawing, compares the notes with those kept from the previous
 * call, then draws the stage again through a clip of the boxes that differ.
 */
#include "platform/render/stage_painter.h"

#include <cairo.h>

#include "platform/render/cairo_helpers.h"
#include "platform/render/renderer.h"

namespace platform {

namespace {

void clipToAreas(cairo_t* cr, const std::vector<PixelBox>& areas) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The boxes are device pixels, so their path is built untransformed; the clip stays when the
  // matrix is put back.
  cairo_identity_matrix(cr);
  for (const PixelBox& a : areas) cairo_rectangle(cr, a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
}

}  // namespace

std::vector<PixelBox> StagePainter::paint(cairo_t* cr, const Stage& stage, double sx, double sy,
                                          RasterCache& rasters) {
  DrawnFrame now = noteStage(cr, stage, sx, sy, rasters, texts_);
  texts_.endFrame();  // the frame just noted asked for every text it shows
  const PixelBox screen = PixelBox::around(deviceClipExtents(cr));
  std::vector<PixelBox> areas = known_ ? changedAreas(last_, now, screen) : std::vector<PixelBox>{screen};
  // Replaced only after the comparison, and before the early return.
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
