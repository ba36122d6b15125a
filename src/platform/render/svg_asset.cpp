/*
 * Turns SVG files into ARGB32 pixels, whole or band by band, and tells their size and opacity. The
 * size is read on first use, from the file's own declaration if it has one and otherwise by
 * parsing. The parsed document is not kept: each rasterising reads and parses the file again and
 * frees the handle afterwards. A parse that fails at that point turns the asset into one of zero
 * size, which later calls refuse before touching the file.
 */
#include "platform/render/svg_asset.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/text_file.h"
#include "platform/display/svg_size.h"
#include "platform/render/svg_text.h"

namespace platform {

namespace {

std::optional<std::string> readText(const std::string& path) {
  std::optional<std::string> text = readTextFile(path);
  if (!text) logWarning("cannot load picture " + path + ": cannot read the file");
  return text;
}

RsvgHandle* parse(const std::string& text, const std::string& path) {
  const std::string flat = flattenShapeOpacity(text);
  // The stream reads straight from `flat` without owning it, so `flat` has to outlive the parse;
  // the synchronous call is over before it goes.
  GInputStream* stream = g_memory_input_stream_new_from_data(flat.data(), static_cast<gssize>(flat.size()), nullptr);
  GFile* base = g_file_new_for_path(path.c_str());  // so references relative to the file still resolve
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(base);
  g_object_unref(stream);
  if (!handle) {
    logWarning("cannot load picture " + path + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  }
  return handle;
}

RsvgHandle* parseFile(const std::string& path) {
  const auto text = readText(path);
  return text ? parse(*text, path) : nullptr;
}

// Whether every pixel of the first `rows` rows that the picture wholly covers, `coveredW`
// wide, is fully opaque; the edge column a fractional scale cuts through does not count.
// Stops at the first pixel that lets light through.
bool coversFully(cairo_surface_t* surface, double coveredW, int rows) {
  // Rounded down to leave out the partly covered column: a width of 10.6 checks columns 0 to 9.
  const int w = static_cast<int>(coveredW);
  if (w <= 0) return false;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < rows; ++y) {
    // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, so reading whole
    // words works on either byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

}  // namespace

bool SvgAsset::load() {
  // One attempt per asset: a failure is remembered as well, and is not logged again by each size
  // query.
  if (tried_) return loaded_;
  tried_ = true;
  const auto text = readText(path_);
  if (!text) return false;
  // Layout and taps need only the size: the declared one spares a parse.
  if (const auto size = readSvgSize(*text)) {
    width_ = size->width;
    height_ = size->height;
    detail_ = size->detail;
    declaredOpaque_ = opaque_ = size->opaque;
    loaded_ = true;
    return true;
  }
  RsvgHandle* handle = parse(*text, path_);
  if (!handle) return false;
  gdouble w = 0, h = 0;
  // This fails when width or height has no fixed pixel size, a percentage for example; the view
  // box then gives the size. With neither, the asset counts as loaded but has size 0, and
  // rasterSize refuses it.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
    RsvgRectangle viewBox{};
    gboolean hasW, hasH, hasViewBox;
    RsvgLength lw, lh;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
    w = hasViewBox ? viewBox.width : 0;
    h = hasViewBox ? viewBox.height : 0;
  }
  g_object_unref(handle);
  width_ = w;
  height_ = h;
  loaded_ = true;
  return true;
}

bool SvgAsset::check() {
  if (!load()) return false;
  // load() may have succeeded on the declared size alone, so only a full parse shows whether the
  // document is well formed.
  RsvgHandle* handle = parseFile(path_);
  if (!handle) {
    markBroken();
    return false;
  }
  g_object_unref(handle);
  return true;
}

void SvgAsset::markBroken() {
  // `tried_` stays set, so load() keeps answering false from here on.
  loaded_ = false;
  width_ = height_ = 0;
}

double SvgAsset::width() { return load() ? width_ : 0; }
double SvgAsset::height() { return load() ? height_ : 0; }
double SvgAsset::detail() { return load() ? detail_ : 1; }

std::pair<int, int> SvgAsset::rasterSize(double sx, double sy) {
  if (!load() || width_ <= 0 || height_ <= 0) return {0, 0};
  // Rounded up so that a partial edge pixel has room: 10.5 units at scale 1.5 are 15.75 pixels,
  // giving 16. {0, 0} is kept for what cannot be drawn.
  return {std::max(1, static_cast<int>(std::ceil(width_ * sx))), std::max(1, static_cast<int>(std::ceil(height_ * sy)))};
}

RsvgHandle* SvgAsset::parsed() {
  RsvgHandle* handle = parseFile(path_);
  if (!handle) markBroken();  // reported once; it is not tried again
  return handle;
}

void SvgAsset::render(RsvgHandle* handle, cairo_surface_t* target, double sx, double sy, int fromRow) {
  cairo_t* cr = cairo_create(target);
  // Set before the scale, so `fromRow` counts device rows, not SVG units.
  cairo_translate(cr, 0, -fromRow);
  cairo_scale(cr, sx, sy);
  RsvgRectangle viewport{0, 0, width_, height_};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    logWarning("cannot draw picture " + path_ + ": " + (error ? error->message : "unknown error"));
    if (error) g_error_free(error);
  }
  cairo_destroy(cr);
  cairo_surface_flush(target);
}

cairo_surface_t* SvgAsset::rasterise(double sx, double sy) {
  const auto [pw, ph] = rasterSize(sx, sy);
  if (pw <= 0) return nullptr;
  RsvgHandle* handle = parsed();
  if (!handle) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  render(handle, surface, sx, sy, 0);
  g_object_unref(handle);
  // Without the height test, a picture under one pixel high would have no rows to check and pass
  // as opaque.
  opaque_ = declaredOpaque_ || (height_ * sy >= 1 && coversFully(surface, width_ * sx, static_cast<int>(height_ * sy)));
  return surface;
}

bool SvgAsset::rasteriseInBands(double sx, double sy, int rows,
                                const std::function<void(const unsigned char* pixels, int rows)>& take) {
  const auto [pw, ph] = rasterSize(sx, sy);
  if (pw <= 0 || rows <= 0) return false;
  RsvgHandle* handle = parsed();
  if (!handle) return false;
  cairo_surface_t* band = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, std::min(rows, ph));
  const int covered = static_cast<int>(height_ * sy);
  bool opaque = covered >= 1;
  for (int y = 0; y < ph; y += rows) {
    // The same band surface serves every pass, and rendering blends over what is there, so the
    // previous rows must be wiped. Cairo has to be told of pixels changed behind its back.
    std::memset(cairo_image_surface_get_data(band), 0,
                static_cast<std::size_t>(cairo_image_surface_get_stride(band)) * cairo_image_surface_get_height(band));
    cairo_surface_mark_dirty(band);
    render(handle, band, sx, sy, y);
    // Only fully covered rows count. With height 100.5 at scale 1 and bands of 64, `covered` is
    // 100 and `ph` 101: the first band checks 64 rows, the second 36 of its 37.
    opaque = opaque && coversFully(band, width_ * sx, std::clamp(covered - y, 0, rows));
    // The buffer is overwritten by the next band, so `take` must use or copy the rows before it
    // returns.
    take(cairo_image_surface_get_data(band), std::min(rows, ph - y));
  }
  cairo_surface_destroy(band);
  g_object_unref(handle);
  opaque_ = declaredOpaque_ || opaque;
  return true;
}

std::shared_ptr<SvgAsset> SvgLibrary::get(const std::string& relativePath) {
  // One asset per path string, shared by its users, so its size is read once and a failure found
  // by one is seen by the others.
  auto& slot = assets_[relativePath];
  if (!slot) slot = std::make_shared<SvgAsset>(root_ + "/" + relativePath);
  return slot;
}

}  // namespace platform
