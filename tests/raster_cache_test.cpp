#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/picture.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"

namespace {

namespace fs = std::filesystem;

// Pictures of 10 x 10 units: 400 bytes each at scale 1, so a 1000-byte budget holds two;
// nothing is packed unless a test gives the packed rasters a budget.
class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qb-rasters-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
      std::ofstream(dir / (std::string(name) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    std::ofstream(dir / "dot.svg")  // 16 bytes: small beside the budget
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)";
    std::ofstream(dir / "shaded.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><defs><linearGradient id="g" x2="1">)svg"
           R"svg(<stop offset="0" stop-color="#102030"/><stop offset="1" stop-color="#f0e0d0"/></linearGradient></defs>)svg"
           R"svg(<circle cx="5" cy="5" r="4.5" fill="url(#g)"/></svg>)svg";
    // Taller than a band drawn ahead, opaque, its stripes crossing the bands' edges.
    std::ofstream(dir / "tall.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="150"><rect width="12" height="150" fill="#204060"/>)svg"
           R"svg(<path d="M0 10 L12 140 L12 150 L0 20 Z" fill="#e0c080"/><circle cx="6" cy="64" r="5.5" fill="#a03020"/></svg>)svg";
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
  bool holdsPacked(const char* name) { return cache.holdsPacked(asset(name), 1, 1); }
  // What a picture's file said is gone: only a packed raster can still show it.
  void removeFile(const char* name) { fs::remove(dir / (std::string(name) + ".svg")); }

  fs::path dir;
  std::map<std::string, std::unique_ptr<platform::SvgAsset>> assets;
  platform::RasterCache cache{{1000, 0}};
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

// Rank is by the last frame that drew a raster, not by when it was made: a picture drawn
// again outlives one made after it and not drawn since. Room for two pictures.
TEST_F(RasterCacheTest, APictureDrawnAgainOutranksOneMadeAfterIt) {
  const struct {
    std::vector<std::vector<const char*>> frames;
    std::vector<const char*> kept;
  } cases[] = {
      {{{"a"}, {"b"}, {"a"}, {"c"}}, {"a", "c"}},
      {{{"a"}, {"b"}, {"b"}, {"a"}, {"c"}}, {"a", "c"}},
      {{{"a", "b"}, {"b"}, {"a"}, {"c"}}, {"a", "c"}},
      {{{"a"}, {"b"}, {"c"}, {"a"}}, {"c", "a"}},
      {{{"a", "b"}, {"b"}, {"a"}, {"c"}, {"a"}, {"d"}}, {"a", "d"}},
      {{{"b"}, {"a"}, {"b"}, {"a"}, {"c"}}, {"a", "c"}},
  };
  for (const auto& c : cases) {
    platform::RasterCache fresh{{1000, 0}};
    std::string trace;
    for (const auto& names : c.frames) {
      fresh.beginFrame();
      trace += "{";
      for (const char* name : names) {
        ASSERT_NE(fresh.raster(asset(name), 1, 1), nullptr) << name;
        trace += name;
      }
      trace += "}";
    }
    EXPECT_EQ(fresh.count(), c.kept.size()) << trace;
    for (const char* name : c.kept) EXPECT_TRUE(fresh.holds(asset(name), 1, 1)) << trace << " keeps " << name;
  }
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
  // When only small ones are left to go, they go too, before what this frame drew.
  frame({"d", "e"});
  EXPECT_TRUE(holds("dot"));
  cache.setBudget({800, 0});
  EXPECT_FALSE(holds("dot"));
  EXPECT_EQ(cache.bytes(), 800u);
}

// A close-up fading out over its room needs two whole screens in one frame: what the frame
// has drawn already gives way, packed, and the next frame unpacks it.
TEST_F(RasterCacheTest, AFrameNeedingMoreThanTheBudgetDrawsWholeWithinIt) {
  cache.setBudget({1000, 8192});
  frame({"a", "b", "c", "d"});
  EXPECT_LE(cache.bytes(), 1000u);
  EXPECT_TRUE(holds("d"));
  EXPECT_FALSE(holds("a"));
  for (const char* name : {"a", "b", "c", "d"}) removeFile(name);
  frame({"a", "b", "c", "d"});  // each one drawn from its packed pixels
  EXPECT_LE(cache.bytes(), 1000u);
  // A single picture larger than the whole budget still draws.
  cache.setBudget({100, 0});
  frame({"e"});
  EXPECT_TRUE(holds("e"));
}

TEST_F(RasterCacheTest, EachScaleIsItsOwnRasterOfTheRightSize) {
  cache.setBudget({4000, 0});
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
  cache.setBudget({0, 0});
  EXPECT_EQ(cache.count(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(RasterCacheTest, APictureThatCannotBeReadGivesNoRasterAndTakesNoRoom) {
  EXPECT_EQ(cache.raster(asset("broken"), 1, 1), nullptr);
  EXPECT_EQ(cache.raster(asset("missing"), 1, 1), nullptr);
  // Its declared size comes cheap; the fault shows when it is drawn, and it then has no size.
  EXPECT_EQ(asset("cut").width(), 10);
  EXPECT_EQ(cache.raster(asset("cut"), 1, 1), nullptr);
  EXPECT_EQ(asset("cut").width(), 0);
  EXPECT_EQ(cache.count(), 0u);
}

std::vector<unsigned char> pixelsOf(cairo_surface_t* raster) {
  const unsigned char* data = cairo_image_surface_get_data(raster);
  return {data, data + cairo_image_surface_get_stride(raster) * cairo_image_surface_get_height(raster)};
}

TEST_F(RasterCacheTest, ADroppedRasterComesBackUnpackedWithTheSamePixels) {
  cache.setBudget({400, 4096});
  const auto drawn = pixelsOf(cache.raster(asset("shaded"), 1, 1));
  frame({"a"});  // no room for both: the shaded one is dropped and packed
  EXPECT_FALSE(holds("shaded"));
  EXPECT_TRUE(holdsPacked("shaded"));
  removeFile("shaded");
  cairo_surface_t* again = cache.raster(asset("shaded"), 1, 1);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(pixelsOf(again), drawn);
  EXPECT_EQ(cache.made(), 3u);
}

TEST_F(RasterCacheTest, PackingAheadPacksWhatIsHeldSoThatDroppingItCostsNothing) {
  cache.setBudget({1000, 4096});
  frame({"a", "b"});
  EXPECT_TRUE(cache.packAhead());
  EXPECT_TRUE(cache.packAhead());
  EXPECT_FALSE(cache.packAhead());  // each raster is packed once
  EXPECT_TRUE(holdsPacked("a"));
  EXPECT_TRUE(holdsPacked("b"));
  EXPECT_TRUE(holds("a"));  // and still held ready
}

// Drawing ahead packs: the pixels it needs for a moment fit in the budget beside the
// current frame's, and what it packs gives way only to a later look ahead.
TEST_F(RasterCacheTest, DrawingAheadPacksWithinTheBudgetAndALaterLookAheadReplacesIt) {
  cache.setBudget({800, 4096});
  frame({"a"});
  cache.beginLookAhead();
  EXPECT_TRUE(cache.prefetch(asset("b"), 1, 1, 0));
  const std::size_t onePacked = cache.packed().bytes();
  cache.setBudget({800, 2 * onePacked});
  EXPECT_FALSE(cache.prefetch(asset("b"), 1, 1, 0));  // packed already
  EXPECT_TRUE(cache.prefetch(asset("c"), 1, 1, 1));
  EXPECT_TRUE(holds("a"));
  EXPECT_FALSE(holds("b"));
  EXPECT_EQ(cache.bytes(), 400u);
  // Full of this look ahead's: d is not kept, and e is not even drawn.
  EXPECT_TRUE(cache.prefetch(asset("d"), 1, 1, 2));
  EXPECT_FALSE(holdsPacked("d"));
  EXPECT_FALSE(cache.prefetch(asset("e"), 1, 1, 3));
  EXPECT_TRUE(holdsPacked("b"));
  EXPECT_TRUE(holdsPacked("c"));
  // A later look ahead pushes out the earlier one's, least recent first.
  cache.beginLookAhead();
  EXPECT_TRUE(cache.prefetch(asset("d"), 1, 1, 0));
  EXPECT_FALSE(holdsPacked("b"));
  EXPECT_TRUE(holdsPacked("c"));
  EXPECT_TRUE(holdsPacked("d"));
  // What was packed ahead is drawn from its packed pixels.
  removeFile("d");
  EXPECT_NE(cache.raster(asset("d"), 1, 1), nullptr);
}

// The look ahead packs its nearest pictures first, so they are its oldest. A frame that
// squeezes the packed budget pushes out its furthest instead, and a new look ahead over the
// same list draws that again in place of what the screen showed only for a moment.
TEST_F(RasterCacheTest, TheNearestUpcomingPicturesOutlastASqueeze) {
  cache.setBudget({400, 4096});
  frame({"a"});
  ASSERT_TRUE(cache.packAhead());
  cache.setBudget({400, 3 * cache.packed().bytes()});
  cache.beginLookAhead();  // a, held for the screen, stays packed through it
  int rank = 0;
  for (const char* name : {"b", "c", "d"}) ASSERT_TRUE(cache.prefetch(asset(name), 1, 1, rank++)) << name;
  EXPECT_TRUE(holdsPacked("a"));
  EXPECT_TRUE(holdsPacked("c"));
  EXPECT_FALSE(holdsPacked("d"));  // drawn, but everything packed is wanted more
  EXPECT_FALSE(cache.lookAheadPushedOut());
  // A frame over the ready budget: e, drawn and dropped again, must push one out.
  frame({"e", "f"});
  EXPECT_TRUE(holdsPacked("e"));
  EXPECT_TRUE(holdsPacked("b"));
  EXPECT_FALSE(holdsPacked("c"));
  ASSERT_TRUE(cache.lookAheadPushedOut());

  // Ranked again, a, shown before that frame, gives way; e, which it showed, does not.
  cache.beginLookAhead();
  rank = 0;
  for (const char* name : {"b", "c", "d"}) cache.wantAhead(asset(name), 1, 1, rank++);
  EXPECT_FALSE(cache.lookAheadPushedOut());
  EXPECT_FALSE(cache.prefetch(asset("b"), 1, 1, 0));
  EXPECT_TRUE(cache.prefetch(asset("c"), 1, 1, 1));
  EXPECT_TRUE(cache.prefetch(asset("d"), 1, 1, 2));
  EXPECT_TRUE(holdsPacked("b"));
  EXPECT_TRUE(holdsPacked("c"));
  EXPECT_FALSE(holdsPacked("d"));
  EXPECT_FALSE(holdsPacked("a"));
  EXPECT_TRUE(holdsPacked("e"));
  EXPECT_FALSE(cache.lookAheadPushedOut());  // drawing ahead pushes out nothing the screen showed
}

// What is drawn ahead is drawn a band at a time into the packed rasters: the rasters held
// for the screen stay, and it unpacks to the very pixels of the picture drawn whole.
TEST_F(RasterCacheTest, DrawingAheadInBandsLeavesTheScreenAloneAndUnpacksToTheWholePicture) {
  cache.setBudget({1000, 1 << 16});
  frame({"a", "b"});
  cairo_surface_t* whole = asset("tall").rasterise(1, 1);
  const auto drawn = pixelsOf(whole);
  cairo_surface_destroy(whole);
  platform::SvgAsset fresh((dir / "tall.svg").string());
  EXPECT_FALSE(fresh.opaque());  // it does not say so: only a raster can tell
  cache.beginLookAhead();
  ASSERT_TRUE(cache.prefetch(fresh, 1, 1, 0));
  EXPECT_TRUE(fresh.opaque());
  EXPECT_TRUE(holds("a"));
  EXPECT_TRUE(holds("b"));
  removeFile("tall");
  cairo_surface_t* back = cache.raster(fresh, 1, 1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(pixelsOf(back), drawn);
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
