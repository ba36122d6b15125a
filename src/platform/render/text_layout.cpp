/*
 * Lays out text fields with pango and either draws them or measures how far they reach.
 * DeviceLayout pairs a layout with a tiny surface and context of its own, so its scale does not
 * depend on the context finally drawn to. TextAreas builds such a layout only when its cache asks
 * for a measurement, and drops it once the extents are read.
 */
#include "platform/render/text_layout.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "platform/core/fnv_hash.h"
#include "platform/display/text_field.h"
#include "platform/render/cairo_helpers.h"

namespace platform {

namespace {

// A text field laid out with pango through `cr`.
PangoLayout* layOut(cairo_t* cr, const TextField& text) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(text.font.c_str());
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  // Pango takes widths in units of 1/PANGO_SCALE, that is 1024 to one unit: a box 120 wide becomes
  // 122880.
  pango_layout_set_width(layout, static_cast<int>(text.width * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(layout, text.align == TextField::Align::Centre  ? PANGO_ALIGN_CENTER
                                     : text.align == TextField::Align::Right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
  pango_layout_set_text(layout, text.text.c_str(), -1);
  return layout;
}

}  // namespace

void showLayout(cairo_t* cr, PangoLayout* layout, const TextField& text, double alpha) {
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  cairo_save(cr);
  // A box 40 high with 16 of text starts it at 12; text taller than its box starts at 0 and runs
  // over the bottom only.
  cairo_move_to(cr, 0, std::fmax(0, (text.height - h) / 2));
  setSourceColour(cr, text.colour, alpha);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

DeviceLayout::DeviceLayout(const TextField& text, double sx, double sy)
    : probe_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), measure_(cairo_create(probe_)) {
  const double uniform = std::fmax(sx, sy);
  cairo_scale(measure_, uniform, uniform);
  layout_ = layOut(measure_, text);
}

DeviceLayout::~DeviceLayout() {
  g_object_unref(layout_);
  cairo_destroy(measure_);
  cairo_surface_destroy(probe_);
}

Rect TextAreas::of(const TextField& text, double sx, double sy) {
  return cache_.of(text, sx, sy, [&] {
    const DeviceLayout layout(text, sx, sy);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    const double top = std::fmax(0, (text.height - logical.height) / 2);
    const auto at = [top](const PangoRectangle& r) {
      return Rect{static_cast<double>(r.x), top + r.y, static_cast<double>(r.width), static_cast<double>(r.height)};
    };
    // Off the device scale it is drawn as a layer from the box's corner, as large as the box
    // or the letters, whichever is larger.
    const Rect layer{0, 0, std::fmax(text.width, logical.width), std::fmax(text.height, logical.height)};
    // The logical box covers the line advances and the ink box the drawn glyphs, which may stick
    // out of it, as a slanted letter does, so both are joined.
    return layer.united(at(ink)).united(at(logical));
  });
}

}  // namespace platform
