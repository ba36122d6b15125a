#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/text_field.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"

namespace {

using platform::DisplayObject;

// Where a text's letters are lit: the extent of its ink and how many separate letters a
// scan across it meets (columns with ink, parted by columns without).
struct Ink {
  int left = 0, right = 0, top = 0, bottom = 0;
  int letters = 0;
};

// The clock's own text and font, drawn white on black with the stage scaled by sx, sy and
// the text by `ownScale` (as an item's count grows in its tween).
Ink drawnInk(double sx, double sy, double ownScale) {
  DisplayObject root(DisplayObject::Kind::Clip);
  DisplayObject& holder = root.addChild(std::make_unique<DisplayObject>(DisplayObject::Kind::Clip));
  auto text = std::make_unique<platform::TextField>();
  text->text = "00:03";
  text->font = "DejaVu Sans Bold 14";
  text->colour = 0xffffff;
  text->width = 80;
  text->height = 20;
  holder.addChild(std::move(text));
  holder.scaleX = holder.scaleY = ownScale;
  const int w = static_cast<int>(std::ceil(130 * sx)), h = static_cast<int>(std::ceil(40 * sy));
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(frame);
  platform::RasterCache rasters({1 << 20, 0});
  platform::renderTree(cr, root, sx, sy, rasters);
  cairo_destroy(cr);
  cairo_surface_flush(frame);
  std::vector<bool> column(w, false);
  Ink ink{w, -1, h, -1, 0};
  for (int y = 0; y < h; ++y) {
    const unsigned char* bytes = cairo_image_surface_get_data(frame) + y * cairo_image_surface_get_stride(frame);
    const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
    for (int x = 0; x < w; ++x) {
      if ((row[x] & 0xff) < 96) continue;  // faint edge pixels join neighbours, not letters
      column[x] = true;
      ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y), std::max(ink.bottom, y), 0};
    }
  }
  for (int x = 0; x < w; ++x)
    if (column[x] && (x == 0 || !column[x - 1])) ++ink.letters;
  cairo_surface_destroy(frame);
  return ink;
}

// On a stretched stage a text is the unstretched text stretched with it: as wide and as
// tall as the stage's scale on each axis makes it, its letters apart as they were, never
// printed over each other.
TEST(StretchedText, IsTheUniformTextStretchedWithTheStage) {
  const Ink plain = drawnInk(1, 1, 1);
  ASSERT_EQ(plain.letters, 5);
  const double plainWidth = plain.right - plain.left + 1, plainHeight = plain.bottom - plain.top + 1;
  const struct {
    double sx, sy, ownScale;
  } cases[] = {
      {800 / 480.0, 1, 1},  // an 800 x 800 window filled exactly
      {4, 1.35, 1},         // 1920 x 1080, filled exactly
      {1, 1.8, 1},          // a tall, narrow window
      {2.5, 1.25, 1.5},     // stretched and scaled: drawn through a layer of its own
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << " x " << c.sy << ", own scale " << c.ownScale);
    const Ink ink = drawnInk(c.sx, c.sy, c.ownScale);
    EXPECT_EQ(ink.letters, 5);
    EXPECT_NEAR((ink.right - ink.left + 1) / (plainWidth * c.sx * c.ownScale), 1, 0.08);
    EXPECT_NEAR((ink.bottom - ink.top + 1) / (plainHeight * c.sy * c.ownScale), 1, 0.12);
  }
}

}  // namespace
