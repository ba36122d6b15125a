#include "platform/web/canvas_renderer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <unordered_map>

#include "platform/core/fnv_hash.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/occlusion.h"
#include "platform/render/upcoming_pictures.h"

extern "C" {
// boxes: count areas of x0, y0, x1, y1 canvas pixels to paint; none for the whole canvas.
void qb_frame_begin(int target, double sx, double sy, const int* boxes, int count);
int qb_frame_end();
void qb_save();
void qb_restore();
void qb_transform(double a, double b, double c, double d, double e, double f);
void qb_clip_rect(double x, double y, double w, double h);
void qb_clip_circle(double cx, double cy, double r);
// How a picture is placed. Plain: drawn at the device scale, untilted, so placed on whole
// pixels. A picture with a detail under 1 is drawn from its small bitmap; a plain one that a
// clip cuts from its bitmap; any other from its drawing steps.
enum Placing : int { kPlacedFreely = 0, kPlainCut = 1, kPlainWhole = 2 };
void qb_picture(const char* path, double w, double h, double detail, double alpha, int placing);
// 1 when the picture can be drawn at once, 0 while its faces are coming, -1 when it never can.
int qb_picture_ready(const char* path);
void qb_look_ahead_begin();
// Reads a picture ahead of need, `rank` in the look ahead's list (nearest 0), when there is
// room among the read ones or a picture wanted less to give it.
void qb_picture_read_ahead(const char* path, int rank);
// The pictures the screen shows: they stay read whatever the look ahead wants.
void qb_screen_pictures(const char* const* paths, int count);
void qb_text(const char* text, const char* font, double sizePx, int colour, double alpha, double width,
             double height, int align);
// out: the number of lines the text wraps to, and the widest line's width.
void qb_text_extent(const char* text, const char* font, double sizePx, double width, double* out);
void qb_group_begin(int x0, int y0, int x1, int y1);
void qb_group_end(double alpha);
void qb_glow_end(int colour, double glowAlpha, double radius, double alpha);
int qb_canvas_width();
int qb_canvas_height();
}

namespace platform {

namespace {

enum Target { kScreen = 0, kShot = 1 };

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

// DejaVu Sans: ascent 0.928 and line height 1.164 of the size (qb_text lays lines so).
constexpr double kLineHeight = 1.164;

bool overlaps(const PixelBox& a, const PixelBox& b) { return !a.clippedTo(b).empty(); }

struct Needed {
  SvgAsset* asset;
  PixelBox box;
};

// One walk of the tree, noting what it would draw or drawing it. What it tracks itself
// (the transform to canvas pixels and the clips' extents) mirrors the canvas's state.
struct Walk {
  double sx, sy;
  Affine m;   // user space to canvas pixels
  Rect clip;  // canvas-pixel extents of the clips on the way down
  std::uint64_t through = 0;  // digest of the clips and effects the content is drawn through
  double haloReach = 0;       // canvas pixels that halos around it reach past a drawn item
  DrawnFrame* noted = nullptr;          // when noting
  std::vector<Needed>* needed = nullptr;  // when noting: the pictures and where they go
  const std::vector<PixelBox>* areas = nullptr;  // when painting in part: what is painted
  TextAreaCache* texts = nullptr;                // where texts reach, when kept between frames
  // Where each node's drawn items reach, noted, so that painting in part passes by the
  // subtrees that draw nothing there.
  std::unordered_map<const DisplayObject*, PixelBox>* reach = nullptr;

  Walk(double sx_, double sy_, const Rect& canvas) : sx(sx_), sy(sy_), m{sx_, 0, 0, sy_, 0, 0}, clip(canvas) {}
  bool noting() const { return noted != nullptr; }
  // Two pixels around an item for smoothing and for a bitmap copied to the nearest pixel.
  PixelBox boxOf(const Rect& local) const { return PixelBox::around(m.mapRect(local), haloReach + 2); }
  bool visible(const Rect& local) const { return !m.mapRect(local).intersected(clip).empty(); }
  bool painted(const PixelBox& box) const {
    if (!areas) return true;
    for (const PixelBox& a : *areas)
      if (overlaps(a, box)) return true;
    return false;
  }
  // At the device scale and untilted, a picture is placed on whole pixels, as the desktop
  // copies its bitmaps: its edges then fall where they fall there.
  bool plain(SvgAsset& asset) const {
    return asset.detail() >= 1 && std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9 && std::fabs(m.a - sx) < 1e-6 &&
           std::fabs(m.d - sy) < 1e-6;
  }
  // No clip, the canvas's edge nor the edge of what is painted cuts the item. The browser
  // draws a path's edges by the part of it a clip leaves: a cut picture is drawn whole
  // into a bitmap, so that a frame painted in part has the pixels of a whole repaint.
  bool uncut(const Rect& local) const {
    const Rect r = m.mapRect(local);
    const Rect kept = r.intersected(clip);
    if (kept.w < r.w - 1e-6 || kept.h < r.h - 1e-6) return false;
    if (!areas) return true;
    const PixelBox box = PixelBox::around(r);
    for (const PixelBox& a : *areas)
      if (box.clippedTo(a) == box) return true;
    return false;
  }
  void note(const DisplayObject& object, FnvHash look, const PixelBox& box) const {
    look.mix(through).mix(m.a).mix(m.b).mix(m.c).mix(m.d).mix(m.tx).mix(m.ty);
    noted->push_back({&object, look.value(), box});
  }
};

void drawPicture(Picture& picture, const Walk& w, double alpha) {
  SvgAsset& asset = picture.asset();
  if (asset.width() <= 0) return;
  const Rect area{0, 0, asset.width(), asset.height()};
  // Strips scrolled out of their window and the like: drawing nothing, they need no bitmap.
  if (!w.visible(area)) return;
  const PixelBox box = w.boxOf(area);
  if (w.noting()) {
    w.note(picture, FnvHash().mix(&asset).mix(alpha), box);
    w.needed->push_back({&asset, box});
    return;
  }
  if (w.painted(box))
    qb_picture(asset.path().c_str(), asset.width(), asset.height(), asset.detail(), alpha,
               !w.plain(asset) ? kPlacedFreely : w.uncut(area) ? kPlainWhole : kPlainCut);
}

// Where a text's letters reach in its own units: its box, and the lines it wraps to.
Rect textArea(const TextField& text, const CssFont& font) {
  double extent[2] = {1, 0};
  qb_text_extent(text.text.c_str(), font.family.c_str(), font.sizePx, text.width, extent);
  const double lines = extent[0] * font.sizePx * kLineHeight;
  const double top = std::fmax(0, (text.height - lines) / 2);
  const double widest = extent[1];
  const double left = text.align == TextField::Align::Centre ? (text.width - widest) / 2
                      : text.align == TextField::Align::Right ? text.width - widest
                                                              : 0;
  // A tenth of the size more for letters leaning past their advance.
  const double pad = font.sizePx * 0.1;
  const double l = std::fmin(0, left) - pad, t = std::fmin(0, top) - pad;
  const double r = std::fmax(text.width, left + widest) + pad, b = std::fmax(text.height, top + lines) + pad;
  return {l, t, r - l, b - t};
}

void drawText(TextField& text, const Walk& w, double alpha) {
  if (text.text.empty()) return;
  const CssFont font = cssFont(text.font);
  const auto measure = [&] { return textArea(text, font); };
  const Rect area = w.texts ? w.texts->of(text, w.sx, w.sy, measure) : measure();
  if (!w.visible(area)) return;
  const PixelBox box = w.boxOf(area);
  if (w.noting()) {
    w.note(text,
           FnvHash().mix(text.text).mix(text.font).mix(static_cast<std::uint64_t>(text.colour))
               .mix(static_cast<std::uint64_t>(text.align)).mix(text.width).mix(text.height).mix(alpha),
           box);
    return;
  }
  if (w.painted(box))
    qb_text(text.text.c_str(), font.family.c_str(), font.sizePx, static_cast<int>(text.colour), alpha, text.width,
            text.height, static_cast<int>(text.align));
}

void drawNode(DisplayObject& node, const Walk& outer, double inheritedAlpha);

void drawContent(DisplayObject& node, const Walk& w, double alpha) {
  switch (node.kind()) {
    case DisplayObject::Kind::Picture: drawPicture(static_cast<Picture&>(node), w, alpha); break;
    case DisplayObject::Kind::Text: drawText(static_cast<TextField&>(node), w, alpha); break;
    case DisplayObject::Kind::Clip: break;
  }
  // What an opaque later sibling covers wholly is neither drawn nor keeps its bitmaps.
  const auto& children = node.children();
  for (size_t i = static_cast<size_t>(coveredChildren(node)); i < children.size(); ++i)
    drawNode(*children[i], w, alpha);
}

double stretch(const Affine& m) { return std::fmax(std::fabs(m.a) + std::fabs(m.c), std::fabs(m.b) + std::fabs(m.d)); }

// The walk a node's content is seen through: what the node's own clips and effects do to
// its content's pixels joins the digest, and a halo spreads its boxes.
Walk throughNode(DisplayObject& node, const Walk& w, bool group) {
  Walk inner = w;
  if (!node.mask && !node.iris && !node.glow && !group) return inner;
  FnvHash h;
  h.mix(w.through).mix(w.clip.x).mix(w.clip.y).mix(w.clip.w).mix(w.clip.h);
  if (node.iris) {
    const Rect b = node.bounds();
    h.mix(static_cast<std::uint64_t>(node.iris->shape)).mix(node.iris->progress).mix(b.x).mix(b.y).mix(b.w).mix(b.h);
  }
  if (node.glow) {
    h.mix(static_cast<std::uint64_t>(node.glow->colour)).mix(node.glow->alpha).mix(node.glow->radius);
    inner.haloReach += node.glow->radius * stretch(w.m);
  }
  if (node.glow || group) h.mix(node.alpha);  // their content is drawn whole, then faded
  inner.through = h.value();
  return inner;
}

// A scratch layer kept to the node's own area and what is drawn: a layer the size of the
// canvas is 12 MiB on a phone.
PixelBox layerBox(DisplayObject& node, const Walk& w) {
  const double pad = glowReach(node) + 1;
  const Rect b = node.bounds();
  const Rect around{b.x - pad, b.y - pad, b.w + 2 * pad, b.h + 2 * pad};
  PixelBox box = PixelBox::around(w.m.mapRect(around).intersected(w.clip));
  if (w.areas) {
    // A halo reaches into the painted area from content outside it: that content stays.
    PixelBox painted;
    for (const PixelBox& a : *w.areas) painted = painted.united(a);
    const int reach = static_cast<int>(std::ceil(pad * stretch(w.m)));
    box = box.clippedTo({painted.x0 - reach, painted.y0 - reach, painted.x1 + reach, painted.y1 + reach});
  }
  return box;
}

// When painting in part: false for a node none of whose items reach what is painted.
bool reachesPainted(const DisplayObject& node, const Walk& w) {
  if (!w.reach || !w.areas) return true;
  const auto found = w.reach->find(&node);
  return found == w.reach->end() || w.painted(found->second);
}

void drawNode(DisplayObject& node, const Walk& outer, double inheritedAlpha) {
  if (!node.visible) return;
  const double alpha = inheritedAlpha * node.alpha;
  if (alpha <= 0.001) return;
  const bool drawing = !outer.noting();
  if (drawing && !reachesPainted(node, outer)) return;
  Walk w = outer;
  if (drawing) qb_save();
  if (node.mask) {
    w.clip = w.clip.intersected(w.m.mapRect(*node.mask));
    if (drawing) qb_clip_rect(node.mask->x, node.mask->y, node.mask->w, node.mask->h);
  }
  const Affine t = node.localTransform();
  w.m = t.then(w.m);
  if (drawing) qb_transform(t.a, t.b, t.c, t.d, t.tx, t.ty);
  if (node.iris) {
    const Rect b = node.bounds();
    const Point c = b.centre();
    const double p = std::fmax(node.iris->progress, 0.0);
    const bool circle = node.iris->shape == Iris::Shape::Circle;
    const double hw = circle ? std::hypot(b.w, b.h) / 2 * p : b.w / 2 * p;
    const double hh = circle ? hw : b.h / 2 * p;
    w.clip = w.clip.intersected(w.m.mapRect({c.x - hw, c.y - hh, 2 * hw, 2 * hh}));
    if (drawing) circle ? qb_clip_circle(c.x, c.y, hw) : qb_clip_rect(c.x - hw, c.y - hh, 2 * hw, 2 * hh);
  }
  const bool group = node.kind() == DisplayObject::Kind::Clip && node.alpha < 0.999 && node.numChildren() > 1;
  const Walk inner = throughNode(node, w, group);
  if (!drawing) {
    const std::size_t first = w.noted->size();
    drawContent(node, inner, node.glow || group ? 1.0 : alpha);
    if (w.reach) {
      PixelBox all;
      for (std::size_t i = first; i < w.noted->size(); ++i) all = all.united((*w.noted)[i].box);
      (*w.reach)[&node] = all;
    }
    return;
  }
  if (node.glow || group) {
    // Children of a translucent clip must not show through each other; a halo is the
    // silhouette of all its content.
    const PixelBox box = layerBox(node, w);
    if (!box.empty()) {
      qb_group_begin(box.x0, box.y0, box.x1, box.y1);
      drawContent(node, inner, 1.0);
      if (node.glow)
        qb_glow_end(static_cast<int>(node.glow->colour), node.glow->alpha, node.glow->radius, alpha);
      else
        qb_group_end(alpha);
    }
  } else {
    drawContent(node, inner, alpha);
  }
  qb_restore();
}

// The game's tree and the overlay above it; an advert over all that is shown hides the
// game: it is neither drawn nor keeps bitmaps.
void walkStage(const Stage& stage, const Walk& w) {
  Clip* overlay = stage.overlay();
  const Rect shown{w.clip.x / w.sx, w.clip.y / w.sy, w.clip.w / w.sx, w.clip.h / w.sy};
  if (!(overlay && covers(*overlay, shown))) drawNode(stage.root(), w, 1.0);
  if (overlay) drawNode(*overlay, w, 1.0);
}

}  // namespace

bool renderShot(const Stage& stage, double scale) {
  qb_frame_begin(kShot, scale, scale, nullptr, 0);
  walkStage(stage, Walk(scale, scale, {0, 0, Stage::kWidth * scale, Stage::kHeight * scale}));
  return qb_frame_end() != 0;
}

bool CanvasPainter::paint(const Stage& stage, double sx, double sy) {
  const Rect canvas{0, 0, static_cast<double>(canvasWidth()), static_cast<double>(canvasHeight())};
  DrawnFrame now;
  std::vector<Needed> needed;
  Walk noting(sx, sy, canvas);
  noting.noted = &now;
  noting.needed = &needed;
  noting.texts = &texts_;
  reach_.clear();
  noting.reach = &reach_;
  walkStage(stage, noting);
  texts_.endFrame();  // the frame just noted asked for every text it shows
  FnvHash shownDigest;
  for (const Needed& n : needed) shownDigest.mix(n.asset);
  if (shownDigest.value() != shown_) {
    shown_ = shownDigest.value();
    std::vector<const char*> paths;
    for (const Needed& n : needed) paths.push_back(n.asset->path().c_str());
    qb_screen_pictures(paths.data(), static_cast<int>(paths.size()));
  }

  const PixelBox screen = PixelBox::around(canvas);
  std::vector<PixelBox> areas = known_ ? changedAreas(last_, now, screen) : std::vector<PixelBox>{screen};
  painted_.clear();
  if (areas.empty()) {
    last_ = std::move(now);
    return true;
  }
  bool ready = true;  // every picture not ready starts fetching its faces now
  for (const Needed& n : needed) {
    bool shown = false;
    for (const PixelBox& a : areas) shown = shown || overlaps(a, n.box);
    if (shown && qb_picture_ready(n.asset->path().c_str()) == 0) ready = false;
  }
  if (!ready) return false;

  std::vector<int> boxes;
  for (const PixelBox& a : areas) boxes.insert(boxes.end(), {a.x0, a.y0, a.x1, a.y1});
  qb_frame_begin(kScreen, sx, sy, boxes.data(), static_cast<int>(areas.size()));
  Walk painting(sx, sy, canvas);
  painting.areas = &areas;
  painting.texts = &texts_;
  painting.reach = &reach_;
  walkStage(stage, painting);
  if (qb_frame_end() == 0) {
    known_ = false;  // a bitmap went missing after all: the next frame is painted whole
    return false;
  }
  last_ = std::move(now);
  known_ = true;
  painted_ = std::move(areas);
  return true;
}

bool PictureLookAhead::step(const Stage& stage) {
  const std::uint64_t digest = upcomingDigest(stage.root());
  if (!listed_ || digest != digest_) {
    listed_ = true;
    digest_ = digest;
    pictures_ = upcomingPictures(stage.root());
    // The nearest only: what the next taps show first.
    constexpr std::size_t kMostAhead = 32;
    if (pictures_.size() > kMostAhead) pictures_.resize(kMostAhead);
    next_ = 0;
    qb_look_ahead_begin();
    return true;
  }
  while (next_ < pictures_.size()) {
    const int rank = static_cast<int>(next_);
    SvgAsset& asset = *pictures_[next_++];
    // A picture whose file has not arrived yet is left alone: reading it now would mark it
    // broken for good.
    struct stat file;
    if (!arrived_.count(&asset)) {
      if (stat(asset.path().c_str(), &file) != 0) continue;
      arrived_.insert(&asset);
    }
    if (asset.width() <= 0) continue;
    qb_picture_read_ahead(asset.path().c_str(), rank);
    return true;
  }
  return false;
}

bool PictureLookAhead::idle(const Stage& stage) const {
  return listed_ && next_ >= pictures_.size() && upcomingDigest(stage.root()) == digest_;
}

int canvasWidth() { return qb_canvas_width(); }
int canvasHeight() { return qb_canvas_height(); }

}  // namespace platform
