#pragma once
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <string>

// An SVG drawn by librsvg into a new width x height raster, its document scaled to fill it.
inline cairo_surface_t* renderSvg(const std::string& svg, int width, int height) {
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  EXPECT_NE(handle, nullptr);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (!handle) return surface;
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  g_object_unref(handle);
  cairo_surface_flush(surface);
  return surface;
}
