#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/display/picture.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"

namespace {

namespace fs = std::filesystem;

// Pictures of 10 x 10 units: 400 bytes each at scale 1, so a 1000-byte budget holds two.
class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qb-rasters-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* name : {"a", "b", "c", "d", "e"})
      std::ofstream(dir / (std::string(name) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    std::ofstream(dir / "dot.svg")  // 16 bytes: small beside the budget
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)";
    std::ofstream(dir / "broken.svg") << "not a picture";
    std::ofstream(dir / "cut.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect)";
  }
  void TearDown() override { fs::remove_all(dir); }

  platform::SvgAsset& asset(const std::string& name) {
    auto& slot = assets[name];
    if (!slot) slot = std::make_unique<platform::SvgAsset>((dir / (name + ".svg")).string());
    return *slot;
  }
  // One frame drawing the named pictures at scale 1.
  void frame(std::initializer_list<const char*> names) {
    cache.beginFrame();
    for (const char* name : names) ASSERT_NE(cache.raster(asset(name), 1, 1), nullptr) << name;
  }
  bool holds(const char* name) { return cache.holds(asset(name), 1, 1); }

  fs::path dir;
  std::map<std::string, std::unique_ptr<platform::SvgAsset>> assets;
  platform::RasterCache cache{1000};
};

TEST_F(RasterCacheTest, DropsTheLeastRecentlyDrawnWhenANewRasterWouldPassTheBudget) {
  frame({"a", "b"});
  frame({"a", "c"});  // b was drawn longest ago
  EXPECT_TRUE(holds("a"));
  EXPECT_FALSE(holds("b"));
  EXPECT_TRUE(holds("c"));
  EXPECT_EQ(cache.bytes(), 800u);
  EXPECT_EQ(cache.made(), 3u);  // a came from the cache the second time
}

TEST_F(RasterCacheTest, LargeRastersGoBeforeSmallOnesThatWouldFreeLittle) {
  frame({"dot"});
  frame({"a"});
  frame({"b"});
  frame({"c"});  // the dot was drawn longest ago, but dropping it would not make room
  EXPECT_TRUE(holds("dot"));
  EXPECT_FALSE(holds("a"));
  EXPECT_TRUE(holds("b"));
  EXPECT_TRUE(holds("c"));
  // When only small ones are left to go, they go too.
  frame({"d", "e"});
  EXPECT_TRUE(holds("dot"));
  cache.setBudget(800);
  EXPECT_FALSE(holds("dot"));
  EXPECT_EQ(cache.bytes(), 800u);
}

TEST_F(RasterCacheTest, AFrameNeedingMoreThanTheBudgetStillDrawsWholeAndShrinksAfterwards) {
  frame({"a", "b", "c", "d"});
  EXPECT_EQ(cache.count(), 4u);
  EXPECT_EQ(cache.bytes(), 1600u);
  frame({"a", "e"});
  EXPECT_TRUE(holds("a"));
  EXPECT_TRUE(holds("e"));
  EXPECT_EQ(cache.count(), 2u);
  EXPECT_LE(cache.bytes(), cache.budget());
}

TEST_F(RasterCacheTest, EachScaleIsItsOwnRasterOfTheRightSize) {
  cache.beginFrame();
  cairo_surface_t* one = cache.raster(asset("a"), 1, 1);
  cairo_surface_t* two = cache.raster(asset("a"), 2, 1.5);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(cairo_image_surface_get_width(two), 20);
  EXPECT_EQ(cairo_image_surface_get_height(two), 15);
  EXPECT_EQ(cache.count(), 2u);
  EXPECT_EQ(cache.bytes(), 400u + 20 * 4 * 15);
}

TEST_F(RasterCacheTest, ALowerBudgetLetsGoOfEarlierFramesAtOnce) {
  frame({"a", "b"});
  cache.beginFrame();
  cache.setBudget(0);
  EXPECT_EQ(cache.count(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(RasterCacheTest, APictureThatCannotBeReadGivesNoRasterAndTakesNoRoom) {
  cache.beginFrame();
  EXPECT_EQ(cache.raster(asset("broken"), 1, 1), nullptr);
  EXPECT_EQ(cache.raster(asset("missing"), 1, 1), nullptr);
  // Its declared size comes cheap; the fault shows when it is drawn, and it then has no size.
  EXPECT_EQ(asset("cut").width(), 10);
  EXPECT_EQ(cache.raster(asset("cut"), 1, 1), nullptr);
  EXPECT_EQ(asset("cut").width(), 0);
  EXPECT_EQ(cache.count(), 0u);
}

TEST_F(RasterCacheTest, DrawingAheadTakesOnlyRoomNobodyNeedsAndGivesWayFirst) {
  frame({"a"});
  EXPECT_TRUE(cache.prefetch(asset("b"), 1, 1));
  EXPECT_FALSE(cache.prefetch(asset("b"), 1, 1));  // held already
  // Full but for the current frame and what this look ahead made: nothing to give.
  EXPECT_FALSE(cache.prefetch(asset("c"), 1, 1));
  EXPECT_FALSE(holds("c"));
  frame({"a", "d"});  // a frame's need comes first: the raster made ahead goes
  EXPECT_TRUE(holds("a"));
  EXPECT_TRUE(holds("d"));
  EXPECT_FALSE(holds("b"));
}

TEST_F(RasterCacheTest, ANewLookAheadReplacesAnOlderOneAndItsRastersServeLaterFrames) {
  frame({"a"});
  ASSERT_TRUE(cache.prefetch(asset("b"), 1, 1));
  cache.beginLookAhead();
  EXPECT_TRUE(cache.prefetch(asset("c"), 1, 1));
  EXPECT_FALSE(holds("b"));
  EXPECT_TRUE(holds("a"));
  const auto made = cache.made();
  frame({"c"});
  EXPECT_EQ(cache.made(), made);
}

TEST_F(RasterCacheTest, PicturesOutsideTheDrawnAreaOrTheirMaskAreNotRasterised) {
  platform::DisplayObject root(platform::DisplayObject::Kind::Clip);
  auto place = [&](platform::DisplayObject& parent, const std::string& name, double x) {
    auto picture = std::make_unique<platform::Picture>(std::make_shared<platform::SvgAsset>((dir / (name + ".svg")).string()));
    picture->x = x;
    auto& added = parent.addChild(std::move(picture));
    return &static_cast<platform::Picture&>(added);
  };
  platform::Picture* inside = place(root, "a", 5);
  platform::Picture* offScreen = place(root, "b", 60);
  auto strip = std::make_unique<platform::DisplayObject>(platform::DisplayObject::Kind::Clip);
  strip->mask = platform::Rect{0, 0, 20, 20};
  platform::Picture* shown = place(*strip, "c", 5);
  platform::Picture* maskedOut = place(*strip, "d", 25);  // on screen, but outside its window
  root.addChild(std::move(strip));

  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 50, 50);
  cairo_t* cr = cairo_create(target);
  platform::renderTree(cr, root, 1, 1, cache);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
  EXPECT_TRUE(cache.holds(inside->asset(), 1, 1));
  EXPECT_TRUE(cache.holds(shown->asset(), 1, 1));
  EXPECT_FALSE(cache.holds(offScreen->asset(), 1, 1));
  EXPECT_FALSE(cache.holds(maskedOut->asset(), 1, 1));
}

}  // namespace
