#include "platform/render/text_warmer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void TextWarmer::listPictures() {
  listed_ = true;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(root_, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".svg" && readAll(it->path()).find("<text") != std::string::npos)
      pictures_.push_back(it->path().string());
  std::sort(pictures_.begin(), pictures_.end());  // the same order on every run
}

bool TextWarmer::step(double sx, double sy) {
  if (!listed_) {
    listPictures();
    return true;
  }
  if (sx != sx_ || sy != sy_) {
    sx_ = sx;
    sy_ = sy;
    next_ = 0;
  }
  if (next_ >= pictures_.size()) return false;
  // A picture that cannot be read is the raster cache's to report when it is drawn.
  RsvgHandle* handle = rsvg_handle_new_from_file(pictures_[next_++].c_str(), nullptr);
  if (!handle) return true;
  cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(pixel);
  cairo_scale(cr, sx, sy);
  gdouble w = 0, h = 0;
  rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
  const RsvgRectangle viewport{0, 0, w, h};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  cairo_surface_destroy(pixel);
  g_object_unref(handle);
  return true;
}

}  // namespace platform
