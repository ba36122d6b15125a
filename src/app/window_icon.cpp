/*
 * Scales an SVG drawing to 64 by 64 pixels through cairo and hands the result to SDL as the
 * window's icon, giving up quietly when a step fails.
 */
#include "app/window_icon.h"

#include <SDL.h>
#include <cairo.h>

#include "platform/render/svg_asset.h"

namespace app {

void setWindowIcon(SDL_Window* window, const std::string& iconFile) {
  constexpr double kSize = 64;
  platform::SvgAsset icon(iconFile);
  if (!icon.load() || icon.width() <= 0) return;
  cairo_surface_t* raster = icon.rasterise(kSize / icon.width(), kSize / icon.height());
  if (!raster) return;
  cairo_surface_flush(raster);
  // The surface borrows the raster's pixels instead of copying them, so the raster must outlive
  // it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(raster), cairo_image_surface_get_width(raster),
      cairo_image_surface_get_height(raster), 32, cairo_image_surface_get_stride(raster), SDL_PIXELFORMAT_ARGB8888);
  if (surface) {
    SDL_SetWindowIcon(window, surface);  // SDL copies it
    SDL_FreeSurface(surface);
  }
  cairo_surface_destroy(raster);
}

}  // namespace app
