#include "platform/render/svg_asset.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "platform/core/log.h"

namespace platform {

SvgAsset::~SvgAsset() {
  for (auto& [key, surface] : rasters_) cairo_surface_destroy(surface);
  if (handle_) g_object_unref(handle_);
}

bool SvgAsset::load() {
  if (tried_) return handle_ != nullptr;
  tried_ = true;
  GError* error = nullptr;
  handle_ = rsvg_handle_new_from_file(path_.c_str(), &error);
  if (!handle_) {
    logWarning("cannot load picture " + path_ + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
    return false;
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &w, &h)) {
    RsvgRectangle viewBox{};
    gboolean hasW, hasH, hasViewBox;
    RsvgLength lw, lh;
    rsvg_handle_get_intrinsic_dimensions(handle_, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
    w = hasViewBox ? viewBox.width : 0;
    h = hasViewBox ? viewBox.height : 0;
  }
  width_ = w;
  height_ = h;
  return true;
}

double SvgAsset::width() { return load() ? width_ : 0; }
double SvgAsset::height() { return load() ? height_ : 0; }

cairo_surface_t* SvgAsset::raster(double sx, double sy) {
  if (!load() || width_ <= 0 || height_ <= 0) return nullptr;
  const std::pair<int, int> key{static_cast<int>(std::lround(sx * 1000)), static_cast<int>(std::lround(sy * 1000))};
  if (auto it = rasters_.find(key); it != rasters_.end()) return it->second;
  const int pw = std::max(1, static_cast<int>(std::ceil(width_ * sx)));
  const int ph = std::max(1, static_cast<int>(std::ceil(height_ * sy)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, sx, sy);
  RsvgRectangle viewport{0, 0, width_, height_};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle_, cr, &viewport, &error)) {
    logWarning("cannot draw picture " + path_ + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  rasters_[key] = surface;
  return surface;
}

std::shared_ptr<SvgAsset> SvgLibrary::get(const std::string& relativePath) {
  auto& slot = assets_[relativePath];
  if (!slot) slot = std::make_shared<SvgAsset>(root_ + "/" + relativePath);
  return slot;
}

}  // namespace platform
