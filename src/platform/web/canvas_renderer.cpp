/*
 * Walks the display tree depth first and turns each visible node into calls to the qb_ canvas
 * functions. drawNode sets up clip, transform, iris and grouping between a save and a restore;
 * drawContent draws the node's own picture or text and then its children through drawNode. Opacity
 * is multiplied on the way down, except inside a group, where content starts again at full
 * strength and the alpha is applied once when the group ends.
 */
#include "platform/web/canvas_renderer.h"

#include <cmath>
#include <sstream>
#include <string>

#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

extern "C" {
void qb_frame_begin(int target, double sx, double sy);
int qb_frame_end();
void qb_save();
void qb_restore();
void qb_transform(double a, double b, double c, double d, double e, double f);
void qb_clip_rect(double x, double y, double w, double h);
void qb_clip_circle(double cx, double cy, double r);
void qb_picture(const char* path, double w, double h, double alpha);
void qb_text(const char* text, const char* font, double sizePx, int colour, double alpha, double width,
             double height, int align);
void qb_group_begin();
void qb_group_end(double alpha);
void qb_glow_end(int colour, double glowAlpha, double radius, double alpha);
int qb_canvas_width();
int qb_canvas_height();
}

namespace platform {

namespace {

struct CssFont {
  std::string family;  // CSS font: style and family, size given apart
  double sizePx;
};

// Pango's "Family [Bold] SIZE" in points at 96 dpi, as the desktop renderer reads it.
CssFont cssFont(const std::string& pango) {
  // Words are taken from the end, size first and then Bold: "DejaVu Sans Bold 12" gives bold,
  // family DejaVu Sans and 12 * 96 / 72 = 16 px.
  std::istringstream in(pango);
  std::string word, family;
  bool bold = false;
  double points = 14;
  std::vector<std::string> words;
  while (in >> word) words.push_back(word);
  if (!words.empty()) {
    try {
      // stod throws when the last word is not a number; the word then stays part of the name and
      // the size stays 14 points.
      points = std::stod(words.back());
      words.pop_back();
    } catch (const std::exception&) {
    }
  }
  if (!words.empty() && words.back() == "Bold") {
    bold = true;
    words.pop_back();
  }
  for (const auto& w : words) family += (family.empty() ? "" : " ") + w;
  if (family.empty()) family = "DejaVu Sans";
  return {std::string(bold ? "bold " : "") + "%PX%px '" + family + "', sans-serif", points * 96.0 / 72.0};
}

void drawNode(DisplayObject& node, double inheritedAlpha);

void drawContent(DisplayObject& node, double alpha) {
  switch (node.kind()) {
    case DisplayObject::Kind::Picture: {
      SvgAsset& asset = static_cast<Picture&>(node).asset();
      // A width of 0 means the picture's size could not be read; the node's children are still
      // drawn.
      if (asset.width() > 0) qb_picture(asset.path().c_str(), asset.width(), asset.height(), alpha);
      break;
    }
    case DisplayObject::Kind::Text: {
      auto& text = static_cast<TextField&>(node);
      if (text.text.empty()) break;
      const CssFont font = cssFont(text.font);
      qb_text(text.text.c_str(), font.family.c_str(), font.sizePx, static_cast<int>(text.colour), alpha, text.width,
              text.height, static_cast<int>(text.align));
      break;
    }
    case DisplayObject::Kind::Clip: break;
  }
  for (const auto& child : node.children()) drawNode(*child, alpha);
}

void drawNode(DisplayObject& node, double inheritedAlpha) {
  if (!node.visible) return;
  const double alpha = inheritedAlpha * node.alpha;
  if (alpha <= 0.001) return;
  qb_save();
  // The mask is applied before the node's transform, so it is in the parent's coordinates; the
  // iris comes after the transform and uses the node's own.
  if (node.mask) qb_clip_rect(node.mask->x, node.mask->y, node.mask->w, node.mask->h);
  const Affine t = node.localTransform();
  qb_transform(t.a, t.b, t.c, t.d, t.tx, t.ty);
  if (node.iris) {
    const Rect b = node.bounds();
    const Point c = b.centre();
    const double p = std::fmax(node.iris->progress, 0.0);
    if (node.iris->shape == Iris::Shape::Circle) {
      // Half the diagonal, so that a full circle reaches the corners: bounds of 60 by 80 give
      // radius 50 at progress 1.
      qb_clip_circle(c.x, c.y, std::hypot(b.w, b.h) / 2 * p);
    } else {
      const double hw = b.w / 2 * p, hh = b.h / 2 * p;
      qb_clip_rect(c.x - hw, c.y - hh, 2 * hw, 2 * hh);
    }
  }
  const bool group = node.kind() == DisplayObject::Kind::Clip && node.alpha < 0.999 && node.numChildren() > 1;
  if (node.glow) {
    qb_group_begin();
    drawContent(node, 1.0);
    qb_glow_end(static_cast<int>(node.glow->colour), node.glow->alpha, node.glow->radius, alpha);
  } else if (group) {
    // Children of a translucent clip must not show through each other.
    qb_group_begin();
    drawContent(node, 1.0);
    qb_group_end(alpha);
  } else {
    drawContent(node, alpha);
  }
  qb_restore();
}

}  // namespace

bool renderStage(const Stage& stage, CanvasTarget target, double sx, double sy) {
  qb_frame_begin(static_cast<int>(target), sx, sy);
  drawNode(stage.root(), 1.0);
  // The overlay is optional and is drawn last, so it lies on top of the game.
  if (Clip* overlay = stage.overlay()) drawNode(*overlay, 1.0);
  return qb_frame_end() != 0;
}

int canvasWidth() { return qb_canvas_width(); }
int canvasHeight() { return qb_canvas_height(); }

}  // namespace platform
