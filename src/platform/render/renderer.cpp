#include "platform/render/renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <initializer_list>

#include "platform/core/fnv_hash.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/cairo_helpers.h"
#include "platform/render/occlusion.h"
#include "platform/render/raster_cache.h"
#include "platform/render/text_layout.h"

namespace platform {

namespace {

struct Device {
  double sx, sy;
  RasterCache& rasters;
  // When set, the walk notes what it would draw instead of drawing it.
  DrawnFrame* noted = nullptr;
  std::uint64_t through = 0;  // digest of the clips and effects the content is drawn through
  double haloReach = 0;       // device pixels that halos around it reach past a drawn item
  // Where texts reach, when known: needed to note them, and lets drawing skip those outside.
  TextAreas* texts = nullptr;
};

// Whether any of the rectangle (in user space) falls inside the area still drawn.
bool inClip(cairo_t* cr, const Rect& r) {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return !r.empty() && x1 < r.x + r.w && y1 < r.y + r.h && x2 > r.x && y2 > r.y;
}

// The device pixels that a rectangle in user space, spread by `spread` device pixels, can touch.
PixelBox deviceBox(cairo_t* cr, const Rect& area, double spread) {
  double l = 0, t = 0, r = 0, b = 0;
  for (int corner = 0; corner < 4; ++corner) {
    double px = area.x + (corner & 1 ? area.w : 0), py = area.y + (corner & 2 ? area.h : 0);
    cairo_user_to_device(cr, &px, &py);
    if (corner == 0 || px < l) l = px;
    if (corner == 0 || px > r) r = px;
    if (corner == 0 || py < t) t = py;
    if (corner == 0 || py > b) b = py;
  }
  return PixelBox::around({l, t, r - l, b - t}, spread);
}

// Notes an item drawn over the rectangle, its look completed with the transform and the
// clips and effects it is drawn through. Two pixels around it for smoothing and for a
// raster copied to the nearest whole pixel.
void note(cairo_t* cr, const Device& device, const DisplayObject& object, FnvHash look, const Rect& area) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  look.mix(device.through).mix(m.xx).mix(m.yx).mix(m.xy).mix(m.yy).mix(m.x0).mix(m.y0);
  device.noted->push_back({&object, look.value(), deviceBox(cr, area, device.haloReach + 2)});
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
  if (!inClip(cr, {0, 0, picture.asset().width(), picture.asset().height()})) return;
  if (device.noted) {
    note(cr, device, picture, FnvHash().mix(&picture.asset()).mix(alpha),
         {0, 0, picture.asset().width(), picture.asset().height()});
    return;
  }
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

void drawText(cairo_t* cr, TextField& text, const Device& device, double alpha) {
  if (text.text.empty()) return;
  if (device.noted) {
    note(cr, device, text,
         FnvHash().mix(text.text).mix(text.font).mix(static_cast<std::uint64_t>(text.colour))
             .mix(static_cast<std::uint64_t>(text.align)).mix(text.width).mix(text.height).mix(alpha),
         device.texts->of(text, device.sx, device.sy));
    return;
  }
  // On a clock tick all texts but the clock's lie outside what is drawn: none laid out.
  if (device.texts && !inClip(cr, device.texts->of(text, device.sx, device.sy))) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const DeviceLayout layout(text, device.sx, device.sy);
  if (atDeviceScale(m, device)) {
    showLayout(cr, layout.get(), text, alpha);
    return;
  }
  // Scaled or turned, as an item flying to the bar is: drawn at the device scale and its
  // pixels transformed, like a picture's.
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout.get(), &w, &h);
  const int pw = static_cast<int>(std::ceil(std::fmax(text.width, w) * device.sx));
  const int ph = static_cast<int>(std::ceil(std::fmax(text.height, h) * device.sy));
  if (pw > 0 && ph > 0) {
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* lcr = cairo_create(layer);
    cairo_scale(lcr, device.sx, device.sy);
    showLayout(lcr, layout.get(), text, 1.0);
    cairo_destroy(lcr);
    paintRaster(cr, layer, {device.sx, device.sy}, alpha);
    cairo_surface_destroy(layer);
  }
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
      setSourceColour(cr, g.colour, g.alpha * alpha / (steps * 0.35 * ring));
      cairo_mask(cr, shape);
      cairo_restore(cr);
    }
  }
  cairo_set_source(cr, shape);
  cairo_paint_with_alpha(cr, alpha);
  cairo_pattern_destroy(shape);
}

// How far a length in user space can stretch in device pixels.
double deviceStretch(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return std::fmax(std::fabs(m.xx) + std::fabs(m.xy), std::fabs(m.yx) + std::fabs(m.yy));
}

// The device a node's content is noted with: what the node's own clips and effects do to
// its content's pixels joins the digest, and a halo spreads their boxes.
Device throughNode(cairo_t* cr, DisplayObject& node, const Device& device, bool group) {
  Device inner = device;
  if (!node.mask && !node.iris && !node.glow && !group) return inner;
  FnvHash h;
  h.mix(device.through);
  const Rect room = deviceClipExtents(cr);  // where masks and irises leave room
  h.mix(room.x).mix(room.y).mix(room.w).mix(room.h);
  if (node.iris) {
    // A reveal wider than the screen has the screen for its extents, wherever its centre.
    const Rect b = node.bounds();
    h.mix(static_cast<std::uint64_t>(node.iris->shape)).mix(node.iris->progress).mix(b.x).mix(b.y).mix(b.w).mix(b.h);
  }
  if (node.glow) {
    h.mix(static_cast<std::uint64_t>(node.glow->colour)).mix(node.glow->alpha).mix(node.glow->radius);
    inner.haloReach += node.glow->radius * deviceStretch(cr);
  }
  if (node.glow || group) h.mix(node.alpha);  // their content is drawn whole, then faded
  inner.through = h.value();
  return inner;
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
  if (device.noted) {
    drawContent(cr, node, throughNode(cr, node, device, group), node.glow || group ? 1.0 : alpha);
  } else if (node.glow) {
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
// Only noted when the device says so.
void renderTops(cairo_t* cr, std::initializer_list<DisplayObject*> tops, const Device& device) {
  cairo_save(cr);
  if (!device.noted) {
    device.rasters.beginFrame();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  cairo_scale(cr, device.sx, device.sy);
  for (DisplayObject* top : tops)
    if (top) drawNode(cr, *top, device, 1.0);
  cairo_restore(cr);
}

// The game's tree and the overlay above it; an advert over all that is shown hides the
// game: it is neither drawn nor keeps rasters.
void stageTops(cairo_t* cr, const Stage& stage, const Device& device) {
  Clip* overlay = stage.overlay();
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  const Rect shown{x1 / device.sx, y1 / device.sy, (x2 - x1) / device.sx, (y2 - y1) / device.sy};  // of the stage
  DisplayObject* game = overlay && covers(*overlay, shown) ? nullptr : &stage.root();
  renderTops(cr, {game, overlay}, device);
}

}  // namespace

void renderTree(cairo_t* cr, DisplayObject& root, double sx, double sy, RasterCache& rasters) {
  renderTops(cr, {&root}, Device{sx, sy, rasters});
}

void renderStage(cairo_t* cr, const Stage& stage, double sx, double sy, RasterCache& rasters, TextAreas* texts) {
  Device device{sx, sy, rasters};
  device.texts = texts;
  stageTops(cr, stage, device);
}

DrawnFrame noteStage(cairo_t* cr, const Stage& stage, double sx, double sy, RasterCache& rasters, TextAreas& texts) {
  DrawnFrame noted;
  Device device{sx, sy, rasters};
  device.noted = &noted;
  device.texts = &texts;
  stageTops(cr, stage, device);
  return noted;
}

}  // namespace platform
