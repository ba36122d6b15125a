/*
 * Checks that repainting only the changed parts of a stage onto a kept surface leaves the same
 * pixels as drawing the whole frame afresh. The fixture writes small SVG pictures to a temporary
 * folder, builds a scene from them, and holds the surface, painter and raster cache that carry
 * over from one paint to the next. Tests change the scene's objects directly, paint again, then
 * look at how much area was painted and whether the pixels are right. A painter made to forget
 * paints the full frame, which lets a new scene start on a used surface. The last test compares
 * lists of drawn boxes alone, with no cairo drawing.
 */
#include "platform/render/stage_painter.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/clip_library.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"

namespace {

namespace fs = std::filesystem;
using platform::DisplayObject;
using platform::PixelBox;

// Side of the kept surface, which is painted at scale 1, so a whole frame is 120 * 120 = 14400
// pixels. The backdrop and card bodies spell out 120 themselves and have to change along with it.
constexpr int kSize = 120;

// The attributes land inside the root tag and the body goes in unescaped, so both must already be
// valid markup.
std::string svg(int size, const std::string& attributes, const std::string& body) {
  const std::string n = std::to_string(size);
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + n + R"(" height=")" + n + "\" " + attributes + ">" +
         body + "</svg>";
}

// A scene of a backdrop, loose pieces, a text, a glowing tile, a translucent pair and a
// reveal, painted once whole; then changed and painted again in part.
class StagePainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("qb-painter-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    write("backdrop", svg(kSize, R"(data-opaque="true")",
                          R"(<rect width="120" height="120" fill="#406080"/><circle cx="60" cy="60" r="50" fill="#a0c0e0"/>)"));
    write("piece", svg(10, "", R"(<circle cx="5" cy="5" r="5" fill="#c03020"/>)"));
    write("card", svg(kSize, R"(data-opaque="true")", R"(<rect width="120" height="120" fill="#f0e0a0"/>)"));
    library = std::make_unique<platform::ClipLibrary>(dir.string());
    factory = std::make_unique<platform::ClipFactory>(*library);
    empty.name = "Empty";
  }
  void TearDown() override {
    // The surface comes from a member initializer, so each test's fixture object has its own and
    // releases it here.
    cairo_surface_destroy(kept);
    fs::remove_all(dir);
  }

  void write(const std::string& name, const std::string& text) { std::ofstream(dir / (name + ".svg")) << text; }
  std::shared_ptr<platform::SvgAsset> asset(const std::string& name) {
    return std::make_shared<platform::SvgAsset>((dir / (name + ".svg")).string());
  }
  // Loads a separate asset on every call and names the node after its file. Two pieces under one
  // parent therefore share a name until the caller renames one.
  DisplayObject& place(DisplayObject& parent, const std::string& name, double x, double y) {
    DisplayObject& added = parent.addChild(std::make_unique<platform::Picture>(asset(name)));
    added.name = name;
    added.x = x;
    added.y = y;
    return added;
  }
  DisplayObject& group(DisplayObject& parent, const std::string& name, double x, double y) {
    DisplayObject& added = parent.addChild(std::make_unique<platform::Clip>(empty, *factory));
    added.name = name;
    added.x = x;
    added.y = y;
    return added;
  }
  // Builds the same starting scene on each call, so a test can alter it freely. The items sit
  // apart over the backdrop, so a small change should touch only a small area.
  std::unique_ptr<platform::Stage> scene() {
    auto stage = std::make_unique<platform::Stage>();
    stage->setRoot(std::make_unique<platform::Clip>(empty, *factory));
    DisplayObject& root = stage->root();
    place(root, "backdrop", 0, 0);
    place(root, "piece", 10, 10);
    // Renamed so that a lookup by name can tell it from the first piece.
    place(root, "piece", 90, 15).name = "far";
    auto text = std::make_unique<platform::TextField>();
    text->name = "clock";
    text->text = "00:12";
    text->font = "DejaVu Sans 10";
    text->colour = 0xffffff;
    text->width = 40;
    text->height = 14;
    text->x = 70;
    text->y = 100;
    root.addChild(std::move(text));
    DisplayObject& tile = group(root, "tile", 20, 60);
    place(tile, "piece", 0, 0);
    tile.glow = platform::GlowFilter{0xffff00, 1, 5};
    DisplayObject& pair = group(root, "pair", 60, 40);
    place(pair, "piece", 0, 0);
    // Overlaps the first piece from 65,43 to 70,50 on the stage. Fading each piece by itself
    // instead of the pair as one would show there.
    place(pair, "piece", 5, 3).name = "second";
    pair.alpha = 0.6;
    DisplayObject& reveal = group(root, "reveal", 40, 85);
    place(reveal, "piece", 0, 0);
    place(reveal, "piece", 8, 0);
    // Half open, so that a case can open it further and the result depends on where the circle's
    // centre lies.
    reveal.iris = platform::Iris{platform::Iris::Shape::Circle, 0.5};
    return stage;
  }

  // Draws the reference frame. It uses a raster cache of its own, so nothing cached while painting
  // in part can reach the picture it is judged against.
  static void drawWhole(cairo_surface_t* target, const platform::Stage& stage) {
    platform::RasterCache rasters({1 << 22, 0});
    cairo_t* cr = cairo_create(target);
    platform::renderStage(cr, stage, 1, 1, rasters);
    cairo_destroy(cr);
    cairo_surface_flush(target);
  }
  // Paints onto the surface that still holds the previous frame and returns the areas it
  // repainted. Pixels outside those areas stay as they were, so the painter's memory and this
  // surface must go together: after a switch to another scene, call forget() first.
  std::vector<PixelBox> paint(const platform::Stage& stage) {
    cairo_t* cr = cairo_create(kept);
    auto areas = painter.paint(cr, stage, 1, 1, rasters);
    cairo_destroy(cr);
    // The pixels are read straight from memory afterwards, and cairo asks for a flush before that.
    cairo_surface_flush(kept);
    return areas;
  }
  // Pixels of the kept target that differ from the same frame drawn whole.
  int wrongPixels(const platform::Stage& stage) {
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
    drawWhole(whole, stage);
    int wrong = 0;
    // Both surfaces have the same format and width, so one stride serves for both.
    const int stride = cairo_image_surface_get_stride(whole);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        std::uint32_t a, b;
        std::memcpy(&a, cairo_image_surface_get_data(kept) + y * stride + 4 * x, 4);
        std::memcpy(&b, cairo_image_surface_get_data(whole) + y * stride + 4 * x, 4);
        // RGB24 leaves the top byte of each pixel unused, so only the lower 24 bits are compared.
        wrong += (a & 0xffffff) != (b & 0xffffff);
      }
    cairo_surface_destroy(whole);
    return wrong;
  }

  fs::path dir;
  std::unique_ptr<platform::ClipLibrary> library;
  std::unique_ptr<platform::ClipFactory> factory;
  // The class given to the roots, groups and overlay. As a fixture member it outlives the stages,
  // which tests hold as locals.
  platform::ClipClass empty;
  // Kept across paints, unlike the cache in drawWhole, so stale entries would show up as wrong
  // pixels.
  platform::RasterCache rasters{{1 << 22, 0}};
  platform::StagePainter painter;
  cairo_surface_t* kept = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
};

// Adds the boxes up with no allowance for overlap: a pixel lying in two boxes counts twice.
long paintedArea(const std::vector<PixelBox>& areas) {
  long sum = 0;
  for (const PixelBox& a : areas) sum += a.area();
  return sum;
}

TEST_F(StagePainterTest, APartPaintedFrameIsTheFrameDrawnWholeAndPaintsLittleForSmallChanges) {
  // One change to a fresh scene, with the most it may cost to repaint.
  struct Case {
    const char* what;
    std::function<void(platform::Stage&)> change;
    long mostPainted;  // device pixels
  };
  const auto find = [](platform::Stage& s, const char* path) -> DisplayObject& {
    DisplayObject* node = &s.root();
    // Walks down one name at a time. For "pair.second" the first round looks up "pair" and moves
    // on to "second"; the next finds no dot, takes the rest, and stops at the terminator.
    for (const char* name = path; node && *name;) {
      const char* dot = std::strchr(name, '.');
      const std::string part = dot ? std::string(name, dot) : std::string(name);
      node = node->childByName(part);
      name = dot ? dot + 1 : name + part.size();
    }
    EXPECT_NE(node, nullptr) << path;
    return *node;
  };
  // The limits leave room around the bare boxes: a 10 by 10 piece moved from x 10 to x 30 dirties
  // two places of 100 pixels each and may cost 600. Apart from the card, which covers the stage,
  // they are far below the 14400 of a whole frame, so falling back to a full repaint fails the
  // test.
  const Case cases[] = {
      {"the clock ticks", [&](platform::Stage& s) { static_cast<platform::TextField&>(find(s, "clock")).text = "00:13"; }, 1200},
      {"the clock's text grows past its box, to lines below it",
       [&](platform::Stage& s) { static_cast<platform::TextField&>(find(s, "clock")).text = "00:12 and a longer line"; },
       3000},
      {"a piece moves", [&](platform::Stage& s) { find(s, "piece").x = 30; }, 600},
      {"a piece is taken away", [&](platform::Stage& s) { find(s, "far").visible = false; }, 300},
      {"the translucent pair fades further", [&](platform::Stage& s) { find(s, "pair").alpha = 0.3; }, 600},
      {"one of the pair moves inside it", [&](platform::Stage& s) { find(s, "pair.second").y = 12; }, 800},
      {"the glowing tile's piece moves", [&](platform::Stage& s) { find(s, "tile.piece").x = 6; }, 1200},
      {"the glow grows", [&](platform::Stage& s) { find(s, "tile").glow->radius = 8; }, 1200},
      {"the glow comes off", [&](platform::Stage& s) { find(s, "tile").glow.reset(); }, 1200},
      {"the reveal opens further", [&](platform::Stage& s) { find(s, "reveal").iris->progress = 0.9; }, 800},
      {"a piece of the reveal moves, which moves its centre",
       [&](platform::Stage& s) { find(s, "reveal.piece").x = -6; }, 800},
      {"a mask cuts the pair", [&](platform::Stage& s) { find(s, "pair").mask = platform::Rect{60, 40, 8, 20}; }, 800},
      {"the far piece comes to the top", [&](platform::Stage& s) { s.root().raiseToTop(&find(s, "far")); }, 300},
      {"a card covers everything", [&](platform::Stage& s) {
         auto overlay = std::make_unique<platform::Clip>(empty, *factory);
         place(*overlay, "card", 0, 0);
         s.setOverlay(std::move(overlay));
       }, kSize * kSize},
  };
  for (const Case& c : cases) {
    auto stage = scene();
    // The painter still remembers the previous case's stage, which is gone, and the surface still
    // shows it. Without this the new scene would be compared with that old frame.
    painter.forget();
    EXPECT_EQ(paintedArea(paint(*stage)), kSize * kSize) << c.what;  // the first frame is whole
    c.change(*stage);
    const auto areas = paint(*stage);
    // The lower bound catches a change that goes unnoticed, the upper one a repaint that is too
    // generous, and the pixel count a repaint that is too small.
    EXPECT_GT(paintedArea(areas), 0) << c.what;
    EXPECT_LE(paintedArea(areas), c.mostPainted) << c.what;
    EXPECT_EQ(wrongPixels(*stage), 0) << c.what;
  }
}

TEST_F(StagePainterTest, AFrameLikeTheLastPaintsNothingAndForgettingPaintsAll) {
  auto stage = scene();
  paint(*stage);
  EXPECT_TRUE(paint(*stage).empty());
  // Redrawn in place, a piece that moved back and forth is as it was.
  DisplayObject& piece = *stage->root().childByName("piece");
  piece.x = 40;
  paint(*stage);
  piece.x = 10;
  paint(*stage);
  EXPECT_EQ(wrongPixels(*stage), 0);
  // Nothing in the scene has changed since the last paint, so the full area comes from forgetting
  // alone.
  painter.forget();
  EXPECT_EQ(paintedArea(paint(*stage)), kSize * kSize);
}

// An item flying to the bar turns and shrinks with its count on it: measuring its text
// under each frame's transform would leave cairo a set of glyphs for each of them.
TEST_F(StagePainterTest, ATextUnderAChangingTransformIsMeasuredWithoutPilingUpGlyphs) {
  auto stage = scene();
  DisplayObject& clock = *stage->root().childByName("clock");
  paint(*stage);  // the first drawing loads the font
  paint(*stage);
  // Bytes in use on the C library's heap, taken after two paints so that loading the font and the
  // pictures is not counted as growth.
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 1; i <= 200; ++i) {
    clock.rotation = i * 1.7;
    // The scale climbs from 0.5025 to 1 while the rotation goes from 1.7 to 340, so no two of the
    // 200 frames share a transform.
    clock.scaleX = clock.scaleY = 0.5 + i / 400.0;
    paint(*stage);
  }
  // 256 KiB over 200 frames allows about 1.3 KB a frame; anything kept for each new transform soon
  // exceeds that.
  EXPECT_LT(mallinfo2().uordblks, before + 256 * 1024);
  EXPECT_EQ(wrongPixels(*stage), 0);
}

TEST(ChangedAreas, GivesTheBoxesOfWhatChangedComeOrGoneKeepingApartWhatIsApart) {
  const PixelBox screen{0, 0, 100, 100};
  // Only the addresses matter, as identities that stay the same between frames; the values are not
  // read.
  const int a = 0, b = 0, c = 0, d = 0;  // the objects drawing
  using Frame = platform::DrawnFrame;
  // Each entry holds the object, a number standing for its look, and its box as left, top, right,
  // bottom. Entries are in drawing order, bottom first.
  const Frame before{{&a, 1, {0, 0, 100, 100}}, {&b, 2, {10, 10, 20, 20}}, {&c, 3, {70, 70, 80, 80}}};
  struct Case {
    const char* what;
    Frame after;
    std::vector<PixelBox> expected;
  };
  // Boxes that overlap are joined and others stay separate: b moved from 10..20 to 15..25 gives
  // one area 10..25, while a move to 40..50 gives two. Boxes are cut to the screen, so 90..120
  // ends at 100. When b and c swap order, only the raised b is reported.
  const Case cases[] = {
      {"the same", before, {}},
      {"one item's look", {{&a, 1, {0, 0, 100, 100}}, {&b, 9, {10, 10, 20, 20}}, {&c, 3, {70, 70, 80, 80}}},
       {{10, 10, 20, 20}}},
      {"moved apart: both places", {{&a, 1, {0, 0, 100, 100}}, {&b, 2, {40, 10, 50, 20}}, {&c, 3, {70, 70, 80, 80}}},
       {{10, 10, 20, 20}, {40, 10, 50, 20}}},
      {"moved a little: one area", {{&a, 1, {0, 0, 100, 100}}, {&b, 2, {15, 10, 25, 20}}, {&c, 3, {70, 70, 80, 80}}},
       {{10, 10, 25, 20}}},
      {"one more, off the edge", {{&a, 1, {0, 0, 100, 100}}, {&b, 2, {10, 10, 20, 20}}, {&c, 3, {70, 70, 80, 80}},
                                  {&d, 4, {90, 0, 120, 5}}},
       {{90, 0, 100, 5}}},
      {"one gone: only its place", {{&a, 1, {0, 0, 100, 100}}, {&c, 3, {70, 70, 80, 80}}}, {{10, 10, 20, 20}}},
      {"one raised to the top: its place", {{&a, 1, {0, 0, 100, 100}}, {&c, 3, {70, 70, 80, 80}}, {&b, 2, {10, 10, 20, 20}}},
       {{10, 10, 20, 20}}},
      {"the backdrop", {{&a, 5, {0, 0, 100, 100}}, {&b, 2, {10, 10, 20, 20}}, {&c, 3, {70, 70, 80, 80}}},
       {{0, 0, 100, 100}}},
  };
  for (const Case& k : cases) {
    auto areas = platform::changedAreas(before, k.after, screen);
    // Equal counts plus finding each expected box make the two sets match, whatever order the
    // areas come in.
    EXPECT_EQ(areas.size(), k.expected.size()) << k.what;
    for (const PixelBox& e : k.expected)
      EXPECT_NE(std::find(areas.begin(), areas.end(), e), areas.end()) << k.what << " " << e.x0 << "," << e.y0;
  }
}

}  // namespace
