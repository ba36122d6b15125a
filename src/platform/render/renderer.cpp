#include "platform/render/renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <initializer_list>

#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/occlusion.h"
#include "platform/render/raster_cache.h"

namespace platform {

namespace {

struct Device {
  double sx, sy;
  RasterCache& rasters;
};

void setColour(cairo_t* cr, unsigned rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

// Whether any of the rectangle (in user space) falls inside the area still drawn.
bool inClip(cairo_t* cr, double w, double h) {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return w > 0 && h > 0 && x1 < w && y1 < h && x2 > 0 && y2 > 0;
}

// Whether the transform maps stage units to device pixels at the device scale, untilted:
// rasters made for the device scale can then be copied pixel for pixel.
bool atDeviceScale(const cairo_matrix_t& m, const Device& device) {
  return std::fabs(m.xy) < 1e-9 && std::fabs(m.yx) < 1e-9 && std::fabs(m.xx - device.sx) < 1e-6 &&
         std::fabs(m.yy - device.sy) < 1e-6;
}

// Paints a raster made at `rasterScale` times the stage unit through the current transform.
// Its edge pixels are stretched, not faded into what lies outside: an enlarged raster would
// otherwise show a soft rim.
void paintRaster(cairo_t* cr, cairo_surface_t* raster, Point rasterScale, double alpha,
                 cairo_filter_t filter = CAIRO_FILTER_GOOD) {
  cairo_save(cr);
  cairo_scale(cr, 1 / rasterScale.x, 1 / rasterScale.y);
  cairo_set_source_surface(cr, raster, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), filter);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(raster), cairo_image_surface_get_height(raster));
  cairo_clip(cr);
  if (alpha >= 1) cairo_paint(cr);
  else cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void drawPicture(cairo_t* cr, Picture& picture, const Device& device, double alpha) {
  // Strips scrolled out of their window and the like: drawing nothing, they need no raster.
  if (!inClip(cr, picture.asset().width(), picture.asset().height())) return;
  cairo_surface_t* raster = device.rasters.raster(picture.asset(), device.sx, device.sy);
  if (!raster) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const bool coarse = picture.asset().detail() < 1;
  if (coarse || !atDeviceScale(m, device)) {
    // A coarse raster is smooth by its picture's own account, so it is enlarged pixel by
    // pixel: filtering the close-ups' vignette up to the screen took 0.8 ms a frame, half
    // the frame a clock tick draws, for differences of a few levels in its darkest corners.
    paintRaster(cr, raster, RasterCache::rasterScale(picture.asset(), device.sx, device.sy), alpha,
                coarse ? CAIRO_FILTER_FAST : CAIRO_FILTER_GOOD);
    return;
  }
  // The raster already carries the device scale: copy it to whole pixels.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, raster, std::round(m.x0), std::round(m.y0));
  if (alpha >= 1) cairo_paint(cr);
  else cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

PangoLayout* layOut(cairo_t* cr, const TextField& text) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(text.font.c_str());
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_width(layout, static_cast<int>(text.width * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(layout, text.align == TextField::Align::Centre  ? PANGO_ALIGN_CENTER
                                     : text.align == TextField::Align::Right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
  pango_layout_set_text(layout, text.text.c_str(), -1);
  return layout;
}

// Shows a laid-out text in its box, centred down it, from the box's top left corner.
void showLayout(cairo_t* cr, PangoLayout* layout, const TextField& text, double alpha) {
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  cairo_save(cr);
  cairo_move_to(cr, 0, std::fmax(0, (text.height - h) / 2));
  setColour(cr, text.colour, alpha);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}

void drawText(cairo_t* cr, TextField& text, const Device& device, double alpha) {
  if (text.text.empty()) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (atDeviceScale(m, device)) {
    PangoLayout* layout = layOut(cr, text);
    showLayout(cr, layout, text, alpha);
    g_object_unref(layout);
    return;
  }
  // Scaled or turned, as an item flying to the bar is: laid out at the device scale and its
  // pixels transformed, like a picture's. Cairo keeps a set of glyphs for every transform it
  // meets, so drawing the glyphs at each frame of an animation would pile them up.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* measure = cairo_create(probe);
  cairo_scale(measure, device.sx, device.sy);
  PangoLayout* layout = layOut(measure, text);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  const int pw = static_cast<int>(std::ceil(std::fmax(text.width, w) * device.sx));
  const int ph = static_cast<int>(std::ceil(std::fmax(text.height, h) * device.sy));
  if (pw > 0 && ph > 0) {
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* lcr = cairo_create(layer);
    cairo_scale(lcr, device.sx, device.sy);
    pango_cairo_update_layout(lcr, layout);
    showLayout(lcr, layout, text, 1.0);
    cairo_destroy(lcr);
    paintRaster(cr, layer, {device.sx, device.sy}, alpha);
    cairo_surface_destroy(layer);
  }
  g_object_unref(layout);
  cairo_destroy(measure);
  cairo_surface_destroy(probe);
}

void clipIris(cairo_t* cr, DisplayObject& node) {
  const Rect b = node.bounds();
  const Point c = b.centre();
  const double p = std::fmax(node.iris->progress, 0.0);
  if (node.iris->shape == Iris::Shape::Circle) {
    const double r = std::hypot(b.w, b.h) / 2 * p;
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
  } else {
    const double hw = b.w / 2 * p, hh = b.h / 2 * p;
    cairo_rectangle(cr, c.x - hw, c.y - hh, 2 * hw, 2 * hh);
  }
  cairo_clip(cr);
}

void drawNode(cairo_t* cr, DisplayObject& node, const Device& device, double inheritedAlpha);

void drawContent(cairo_t* cr, DisplayObject& node, const Device& device, double alpha) {
  switch (node.kind()) {
    case DisplayObject::Kind::Picture: drawPicture(cr, static_cast<Picture&>(node), device, alpha); break;
    case DisplayObject::Kind::Text: drawText(cr, static_cast<TextField&>(node), device, alpha); break;
    case DisplayObject::Kind::Clip: break;
  }
  const auto& children = node.children();
  for (size_t i = static_cast<size_t>(coveredChildren(node)); i < children.size(); ++i)
    drawNode(cr, *children[i], device, alpha);
}

// Keeps a scratch layer to the node's own area, `pad` around it: a layer takes the size
// of the clip, and a whole screen's worth composited once per stamp of a glow made a
// glowing tile cost 35 ms a frame.
void clipToBounds(cairo_t* cr, DisplayObject& node, double pad) {
  const Rect b = node.bounds();
  cairo_rectangle(cr, b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad);
  cairo_clip(cr);
}

// How far halos inside the node reach past its bounds.
double glowReach(const DisplayObject& node) {
  double reach = node.glow ? node.glow->radius : 0;
  for (const auto& child : node.children()) reach = std::fmax(reach, glowReach(*child));
  return reach;
}

void drawGlow(cairo_t* cr, DisplayObject& node, const Device& device, double alpha) {
  // Halo: the object's silhouette in the glow colour, stamped around it, under the object.
  clipToBounds(cr, node, glowReach(node) + 1);
  cairo_push_group(cr);
  drawContent(cr, node, device, 1.0);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  const GlowFilter& g = *node.glow;
  const int steps = 12;
  for (int ring = 1; ring <= 2; ++ring) {
    const double r = g.radius * ring / 2;
    for (int i = 0; i < steps; ++i) {
      const double a = 2 * M_PI * i / steps;
      cairo_save(cr);
      cairo_translate(cr, r * std::cos(a), r * std::sin(a));
      setColour(cr, g.colour, g.alpha * alpha / (steps * 0.35 * ring));
      cairo_mask(cr, shape);
      cairo_restore(cr);
    }
  }
  cairo_set_source(cr, shape);
  cairo_paint_with_alpha(cr, alpha);
  cairo_pattern_destroy(shape);
}

void drawNode(cairo_t* cr, DisplayObject& node, const Device& device, double inheritedAlpha) {
  if (!node.visible) return;
  const double alpha = inheritedAlpha * node.alpha;
  if (alpha <= 0.001) return;
  cairo_save(cr);
  if (node.mask) {
    cairo_rectangle(cr, node.mask->x, node.mask->y, node.mask->w, node.mask->h);
    cairo_clip(cr);
  }
  const Affine t = node.localTransform();
  cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
  cairo_transform(cr, &m);
  if (node.iris) clipIris(cr, node);
  const bool group = node.kind() == DisplayObject::Kind::Clip && node.alpha < 0.999 && node.numChildren() > 1;
  if (node.glow) {
    drawGlow(cr, node, device, alpha);
  } else if (group) {
    // Children of a translucent clip must not show through each other.
    clipToBounds(cr, node, glowReach(node) + 1);
    cairo_push_group(cr);
    drawContent(cr, node, device, 1.0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  } else {
    drawContent(cr, node, device, alpha);
  }
  cairo_restore(cr);
}

// A frame of the given top-level trees, each over the one before; null ones are left out.
void renderTops(cairo_t* cr, std::initializer_list<DisplayObject*> tops, double sx, double sy, RasterCache& rasters) {
  rasters.beginFrame();
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, sx, sy);
  for (DisplayObject* top : tops)
    if (top) drawNode(cr, *top, Device{sx, sy, rasters}, 1.0);
  cairo_restore(cr);
}

}  // namespace

void renderTree(cairo_t* cr, DisplayObject& root, double sx, double sy, RasterCache& rasters) {
  renderTops(cr, {&root}, sx, sy, rasters);
}

void renderStage(cairo_t* cr, const Stage& stage, double sx, double sy, RasterCache& rasters) {
  Clip* overlay = stage.overlay();
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  const Rect shown{x1 / sx, y1 / sy, (x2 - x1) / sx, (y2 - y1) / sy};  // of the stage
  // An advert over all that is shown hides the game: it is neither drawn nor keeps rasters.
  DisplayObject* game = overlay && covers(*overlay, shown) ? nullptr : &stage.root();
  renderTops(cr, {game, overlay}, sx, sy, rasters);
}

}  // namespace platform
