#pragma once
#include <cairo.h>

#include "platform/display/geometry.h"

namespace platform {

// The source colour from a 0xRRGGBB value and an opacity.
inline void setSourceColour(cairo_t* cr, unsigned rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

// The extents of the current clip in device pixels, whatever the transform.
inline Rect deviceClipExtents(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_set_matrix(cr, &m);
  return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace platform
