/*
 * Draws small display trees into a 40 x 40 cairo surface and checks them in two ways: by reading
 * pixels back and by asking the raster cache which pictures were rasterised. The fixture writes
 * its SVG pictures to a temporary directory, hands out one shared asset per name, and owns the
 * surface and the cache. As the cache remembers earlier drawings, tests that loop over several
 * cases put in a new one before each. Covered are occlusion by opaque pictures and overlays,
 * reduced raster detail, glows, and heap growth from text under changing transforms.
 */
#include "platform/render/renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/render/occlusion.h"
#include "platform/render/raster_cache.h"

namespace {

namespace fs = std::filesystem;
using platform::DisplayObject;

std::string svg(const std::string& rootAttributes, const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" )" + rootAttributes + ">" + body + "</svg>";
}

// A 40 x 40 frame at scale 1 over pictures of 20 x 20 units, a piece of 8 x 8 at (5, 5).
class RendererTest : public ::testing::Test {
 protected:
  // The process id in the directory name keeps test processes running side by side from
  // overwriting each other's pictures.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qb-renderer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string red = R"(<rect width="20" height="20" fill="#ff0000"/>)";
    write("wall", svg(R"(data-opaque="true")", red));
    write("solid", svg("", red));  // opaque, but it does not say so
    write("shade", svg("", R"(<rect width="20" height="20" fill="#ff0000" fill-opacity="0.5"/>)"));
    write("soft", svg(R"(data-raster-detail="0.25")", R"(<rect width="20" height="20" fill="#00ff00"/>)"));
    write("piece", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#0000ff"/></svg>)");
    write("badge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-opaque="true"><rect width="8" height="8" fill="#ffff00"/></svg>)");
    write("screen", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-opaque="true"><rect width="40" height="40" fill="#00ffff"/></svg>)");
    // Cairo hands out a new image surface filled with zeros, so a pixel nothing was drawn on reads
    // as 0.
    frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40);
  }
  void TearDown() override {
    cairo_surface_destroy(frame);
    fs::remove_all(dir);
  }

  // The temporary stream closes at the end of the statement, so the file is complete before an
  // asset reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / (name + ".svg")) << text; }
  // The first request for a name finds a null slot and fills it; later ones get the same object.
  // That way drew() asks the cache about the very asset that place() put in the tree.
  std::shared_ptr<platform::SvgAsset> asset(const std::string& name) {
    auto& slot = assets[name];
    if (!slot) slot = std::make_shared<platform::SvgAsset>((dir / (name + ".svg")).string());
    return slot;
  }
  // The parent takes ownership, so the returned reference is good as long as the child stays in
  // the tree. The downcast holds because the child just added is a Picture.
  platform::Picture& place(DisplayObject& parent, const std::string& name, double x = 0, double y = 0) {
    auto& added = parent.addChild(std::make_unique<platform::Picture>(asset(name)));
    added.x = x;
    added.y = y;
    return static_cast<platform::Picture&>(added);
  }
  // The flush must come before pixel() reads the surface memory directly, since cairo may still
  // hold drawing back until then.
  void draw(DisplayObject& root) {
    cairo_t* cr = cairo_create(frame);
    platform::renderTree(cr, root, 1, 1, *cache);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
  }
  // Rows are stepped by the stride in bytes, which may exceed the width. The mask drops the top
  // byte, which RGB24 leaves unused, giving 0xRRGGBB. Nothing checks the bounds: x and y must be 0
  // to 39.
  std::uint32_t pixel(int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(frame) + y * cairo_image_surface_get_stride(frame);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
  }
  bool drew(const std::string& name) { return cache->holds(*asset(name), 1, 1); }

  fs::path dir;
  std::map<std::string, std::shared_ptr<platform::SvgAsset>> assets;
  std::unique_ptr<platform::RasterCache> cache = std::make_unique<platform::RasterCache>(platform::RasterCache::Budget{1 << 20, 0});
  cairo_surface_t* frame = nullptr;
};

TEST_F(RendererTest, WhatAnOpaqueSiblingCoversWhollyIsNeitherDrawnNorRasterised) {
  struct Case {
    const char* what;
    std::function<void(DisplayObject& root)> build;  // after the piece
    bool covered;
  };
  const Case cases[] = {
      {"a picture that says it is opaque", [&](DisplayObject& r) { place(r, "wall"); }, true},
      {"the same inside a clip", [&](DisplayObject& r) {
         place(r.addChild(std::make_unique<DisplayObject>(DisplayObject::Kind::Clip)), "wall");
       }, true},
      {"an opaque picture under a small opaque one", [&](DisplayObject& r) {
         // The badge spans 30 to 38 and lies clear of the piece, so the wall beneath it must still
         // count as the cover.
         place(r, "wall");
         place(r, "badge", 30, 30);
       }, true},
      {"a translucent picture", [&](DisplayObject& r) { place(r, "shade"); }, false},
      {"an opaque picture faded", [&](DisplayObject& r) { place(r, "wall").alpha = 0.5; }, false},
      {"an opaque picture tilted", [&](DisplayObject& r) { place(r, "wall").rotation = 10; }, false},
      {"an opaque picture beside it", [&](DisplayObject& r) { place(r, "wall", 10); }, false},
      {"an opaque picture masked short", [&](DisplayObject& r) { place(r, "wall").mask = platform::Rect{0, 0, 10, 20}; }, false},
      {"an opaque picture being revealed", [&](DisplayObject& r) { place(r, "wall").iris = platform::Iris{}; }, false},
      {"a glow reaching past it", [&](DisplayObject& r) {
         // Child 0 is the piece, placed by the loop before build runs. Its own square, 5 to 13,
         // lies inside the wall's 0 to 20, yet with a glow it must still be drawn.
         r.childAt(0)->glow = platform::GlowFilter{0xffffff, 1, 4};
         place(r, "wall");
       }, false},
  };
  for (const Case& c : cases) {
    DisplayObject root(DisplayObject::Kind::Clip);
    place(root, "piece", 5, 5);
    c.build(root);
    cache = std::make_unique<platform::RasterCache>(platform::RasterCache::Budget{1 << 20, 0});
    draw(root);
    // Asked after the drawing, so the translucent picture must still cover nothing once it has
    // been rasterised.
    EXPECT_EQ(platform::coveredChildren(root), c.covered ? 1 : 0) << c.what;
    EXPECT_EQ(drew("piece"), !c.covered) << c.what;
    if (c.covered) {
      // The point lies inside the piece's square, so pure red shows the wall there. Uncovered
      // cases have no common colour to expect.
      EXPECT_EQ(pixel(8, 8), 0xff0000u) << c.what;
    }
  }
}

TEST_F(RendererTest, AnOverlayOverAllThatIsShownHidesTheGameAndOnlyThen) {
  platform::ClipLibrary library(dir.string());
  platform::ClipFactory factory(library);
  platform::ClipClass empty;
  empty.name = "Empty";
  for (const bool whole : {true, false}) {
    platform::Stage stage;
    stage.setRoot(std::make_unique<platform::Clip>(empty, factory));
    place(stage.root(), "piece", 5, 5);
    auto overlay = std::make_unique<platform::Clip>(empty, factory);
    // The screen fills the whole frame. The wall, moved to x = 20, covers 20 to 40 and leaves the
    // piece at 5 to 13 in view.
    place(*overlay, whole ? "screen" : "wall", whole ? 0 : 20, 0);
    stage.setOverlay(std::move(overlay));
    cache = std::make_unique<platform::RasterCache>(platform::RasterCache::Budget{1 << 20, 0});
    cairo_t* cr = cairo_create(frame);
    platform::renderStage(cr, stage, 1, 1, *cache);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
    EXPECT_EQ(drew("piece"), !whole) << whole;
    EXPECT_EQ(pixel(8, 8), whole ? 0x00ffffu : 0x0000ffu) << whole;
  }
}

TEST_F(RendererTest, APictureThatDoesNotSayItIsOpaqueCoversFromItsFirstRasterOn) {
  DisplayObject root(DisplayObject::Kind::Clip);
  place(root, "piece", 5, 5);
  place(root, "solid");
  EXPECT_EQ(platform::coveredChildren(root), 0);
  draw(root);
  EXPECT_TRUE(drew("piece"));
  // The first drawing had to paint the piece, as nothing yet told that the picture above was
  // opaque. Its raster settles that, and from the next drawing on the piece can be skipped.
  EXPECT_EQ(platform::coveredChildren(root), 1);
}

TEST_F(RendererTest, ASmoothPictureIsRasterisedAtItsDetailAndDrawnOverItsWholeRectangle) {
  DisplayObject root(DisplayObject::Kind::Clip);
  place(root, "soft", 10, 10);
  draw(root);
  // At detail 0.25 the 20 units become 5 pixels, so the raster takes 20 bytes by 5 rows, 100 in
  // all; full detail would take 1600. No other picture is in the cache to add to the sum.
  EXPECT_EQ(cache->bytes(), static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, 5)) * 5);
  EXPECT_EQ(pixel(11, 11), 0x00ff00u);
  // Drawn without scaling up, the 5 pixel raster would end at 15. Reaching 28 shows it stretched
  // over the full 10 to 30.
  EXPECT_EQ(pixel(28, 28), 0x00ff00u);
  EXPECT_EQ(pixel(31, 31), 0u);
  EXPECT_EQ(pixel(8, 8), 0u);
}

// The halo is drawn inside a layer kept to the object's area: it must still reach out the
// glow's radius.
TEST_F(RendererTest, AGlowShinesAroundItsObjectOutToItsRadius) {
  DisplayObject root(DisplayObject::Kind::Clip);
  DisplayObject& tile = root.addChild(std::make_unique<DisplayObject>(DisplayObject::Kind::Clip));
  place(tile, "piece");
  // Moves the piece to 10 to 18 on both axes; the distances of the points probed below are counted
  // from those edges.
  tile.x = tile.y = 10;
  tile.glow = platform::GlowFilter{0xffff00, 1, 4};
  draw(root);
  EXPECT_EQ(pixel(14, 14), 0x0000ffu);  // the object itself, on top
  EXPECT_NE(pixel(21, 14), 0u);         // 3 units right of it
  EXPECT_NE(pixel(14, 7), 0u);          // 3 units above it
  EXPECT_EQ(pixel(30, 30), 0u);
}

// An item flying to the bar turns and shrinks with its count on it: each frame's transform
// is new, and glyphs drawn under each would be kept by cairo for each of them.
TEST_F(RendererTest, TextUnderAChangingTransformIsDrawnWhereItBelongsWithoutPilingUpGlyphs) {
  DisplayObject root(DisplayObject::Kind::Clip);
  DisplayObject& flying = root.addChild(std::make_unique<DisplayObject>(DisplayObject::Kind::Clip));
  auto text = std::make_unique<platform::TextField>();
  text->text = "88";
  text->font = "DejaVu Sans Bold 11";
  text->colour = 0xffffff;
  text->width = 20;
  text->height = 20;
  flying.addChild(std::move(text));
  flying.x = 20;
  flying.y = 20;
  draw(root);  // the first drawing loads the font
  // Heap bytes in use according to glibc, taken after the first drawing so that loading the font
  // does not count as growth.
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 1; i <= 200; ++i) {
    // Angles run from 1.7 to 340 degrees, short of a full turn, so no two of the 200 drawings
    // share a transform.
    flying.rotation = i * 1.7;
    flying.scaleX = flying.scaleY = 0.5 + i / 400.0;
    draw(root);
  }
  // The allowance comes to about 1300 bytes per drawing, leaving room for small one-off
  // allocations but not for glyphs kept from each.
  EXPECT_LT(mallinfo2().uordblks, before + 256 * 1024);
  // Turned half round, the text lies up and to the left of its origin.
  flying.rotation = 180;
  flying.scaleX = flying.scaleY = 1;
  draw(root);
  int lit = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (pixel(x, y) != 0) {
        ++lit;
        // The 20 x 20 field turned about (20, 20) lands on 0 to 20; the inclusive bound allows for
        // smoothing at the edge. Pixels left over from the earlier drawings would fail here too.
        EXPECT_TRUE(x <= 20 && y <= 20) << x << "," << y;
      }
  // Without this an empty frame would pass, because the loop would have found nothing to check.
  EXPECT_GT(lit, 10);
}

}  // namespace
