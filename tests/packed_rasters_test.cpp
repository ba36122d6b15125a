#include "platform/render/packed_rasters.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::PackedRasters;
using platform::RasterKey;

// 16 x 16 rasters of noise: they hardly pack, so each takes a little over its 1024 bytes.
class PackedRastersTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (cairo_surface_t* s : made) cairo_surface_destroy(s);
  }
  cairo_surface_t* noise(std::uint32_t seed, int side = 16) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    unsigned char* p = cairo_image_surface_get_data(s);
    const int size = cairo_image_surface_get_stride(s) * side;
    for (int i = 0; i < size; ++i) {
      seed = seed * 1664525u + 1013904223u;
      p[i] = static_cast<unsigned char>(seed >> 24);
    }
    cairo_surface_mark_dirty(s);
    made.push_back(s);
    return s;
  }
  static RasterKey key(const std::string& name) { return {name, 1000, 1000}; }
  static std::vector<unsigned char> pixels(cairo_surface_t* s) {
    const unsigned char* p = cairo_image_surface_get_data(s);
    return {p, p + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
  }
  // Whether `name` unpacks to exactly the pixels of `original`.
  bool unpacksTo(PackedRasters& packed, const std::string& name, cairo_surface_t* original) {
    cairo_surface_t* back = packed.unpack(key(name));
    if (!back) return false;
    const bool same = cairo_image_surface_get_width(back) == 16 && pixels(back) == pixels(original);
    cairo_surface_destroy(back);
    return same;
  }

  std::vector<cairo_surface_t*> made;
};

TEST_F(PackedRastersTest, TheLeastRecentGoesAndTheBlockClosesUpAroundTheGap) {
  PackedRasters packed(3000);  // room for two
  cairo_surface_t* a = noise(1);
  cairo_surface_t* b = noise(2);
  cairo_surface_t* c = noise(3);
  ASSERT_TRUE(packed.keep(key("a"), a));
  ASSERT_TRUE(packed.keep(key("b"), b));
  // c only fits after b once a's bytes at the start are closed up.
  ASSERT_TRUE(packed.keep(key("c"), c));
  EXPECT_FALSE(packed.holds(key("a")));
  EXPECT_EQ(packed.count(), 2u);
  EXPECT_LE(packed.bytes(), packed.budget());
  EXPECT_TRUE(unpacksTo(packed, "b", b));
  EXPECT_TRUE(unpacksTo(packed, "c", c));
  EXPECT_EQ(packed.unpack(key("a")), nullptr);
}

TEST_F(PackedRastersTest, ASmallerBudgetKeepsTheMostRecentlyUsedIntact) {
  PackedRasters packed(3000);
  cairo_surface_t* a = noise(1);
  cairo_surface_t* b = noise(2);
  ASSERT_TRUE(packed.keep(key("a"), a));
  ASSERT_TRUE(packed.keep(key("b"), b));
  ASSERT_TRUE(unpacksTo(packed, "a", a));  // a is now the most recent
  packed.setBudget(1500);
  EXPECT_FALSE(packed.holds(key("b")));
  EXPECT_TRUE(unpacksTo(packed, "a", a));
  packed.setBudget(0);
  EXPECT_EQ(packed.count(), 0u);
  EXPECT_FALSE(packed.keep(key("a"), a));
}

// What goes is what is wanted least: the furthest of the look ahead's, for a nearer one or
// for what the screen shows, and an earlier look ahead's before any of the current one's,
// however recently used.
TEST_F(PackedRastersTest, WhatIsWantedLeastGoesFirst) {
  PackedRasters packed(3000);  // room for two
  ASSERT_TRUE(packed.keep(key("near"), noise(1), 0));
  ASSERT_TRUE(packed.keep(key("far"), noise(2), 1));
  EXPECT_FALSE(packed.keep(key("further"), noise(3), 2));  // both held are nearer
  EXPECT_TRUE(packed.holds(key("far")));
  // The nearest, packed first, outlasts the screen's squeeze.
  ASSERT_TRUE(packed.keep(key("shown"), noise(4)));
  EXPECT_TRUE(packed.holds(key("near")));
  EXPECT_FALSE(packed.holds(key("far")));
  EXPECT_EQ(packed.pushedOut(), 1u);

  packed.beginLookAhead();
  ASSERT_TRUE(packed.mark(key("near"), PackedRasters::kShown));
  ASSERT_TRUE(packed.mark(key("near"), 0));  // shown and upcoming: shown it stays
  ASSERT_TRUE(packed.keep(key("next"), noise(5), 0));
  EXPECT_TRUE(packed.holds(key("near")));
  EXPECT_FALSE(packed.holds(key("shown")));  // the earlier look ahead's, though the more recent
  EXPECT_EQ(packed.pushedOut(), 1u);  // nothing of the current look ahead went
  EXPECT_FALSE(packed.keep(key("next2"), noise(6), 1));
  ASSERT_TRUE(packed.keep(key("shown2"), noise(6)));
  EXPECT_TRUE(packed.holds(key("near")));
  EXPECT_FALSE(packed.holds(key("next")));
  EXPECT_EQ(packed.pushedOut(), 2u);
  // One that could never fit drops nothing to try.
  EXPECT_FALSE(packed.keep(key("big"), noise(7, 64)));
  EXPECT_EQ(packed.count(), 2u);
}

}  // namespace
