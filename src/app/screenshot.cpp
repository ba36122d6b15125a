/*
 * Draws the stage off screen with a raster cache that lives for one call, so a window's cache is
 * neither used nor filled.
 */
#include "app/screenshot.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/stage.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"

namespace app {

bool writeScreenshot(const platform::Stage& stage, const std::string& file, double scale) {
  // A scale of 1.5 turns the 480 x 800 stage into 720 x 1200 pixels.
  const int w = static_cast<int>(std::lround(platform::Stage::kWidth * scale));
  const int h = static_cast<int>(std::lround(platform::Stage::kHeight * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  platform::RasterCache rasters(platform::RasterCache::budgetForScreen(w, h));
  platform::renderStage(cr, stage, scale, scale, rasters);
  cairo_destroy(cr);
  // Cairo reports a surface it could not create through its status rather than a null, so that
  // failure ends up here as false too.
  const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace app
