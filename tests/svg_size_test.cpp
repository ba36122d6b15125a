/*
 * Checks the reading of a picture's size and hints from the text of its root svg tag. One test
 * holds the reading against the renderer's own measurements for the shipped pictures; the other
 * runs short documents through it, including malformed ones that must give no size.
 */
#include "platform/display/svg_size.h"

#include <gtest/gtest.h>


#include "platform/render/svg_asset.h"
#include "shipped_pictures.h"

namespace {

using platform::readSvgSize;

// The browser lays pictures out by this reading; it must agree with the desktop's renderer.
TEST(SvgSize, AgreesWithTheRendererOnEveryShippedPicture) {
  const auto pictures = shippedPictures();
  for (const auto& [path, text] : pictures) {
    platform::SvgAsset asset(path.string());
    const auto size = readSvgSize(text);
    // Must stop the test here, since the next lines dereference the result.
    ASSERT_TRUE(size) << path;
    EXPECT_DOUBLE_EQ(size->width, asset.width()) << path;
    EXPECT_DOUBLE_EQ(size->height, asset.height()) << path;
  }
  // An empty or mostly missing set of pictures would pass the loop without proving anything.
  EXPECT_GT(pictures.size(), 100u);
}

TEST(SvgSize, ReadsTheRootElementOnly) {
  struct Case {
    const char* document;
    double width, height;  // 0 when no size can be read
    double detail = 1;
    bool opaque = false;
  };
  // An unusable width falls back to the viewBox, so "50%" with "0 0 40,30" reads as 40 by 30,
  // while "10mm" with no viewBox gives nothing. Detail counts only above 0 and up to 1 with
  // nothing trailing: "0.25" is kept, but "0", "2" and "0.5x" leave it at 1. Only "true" makes a
  // picture opaque.
  const Case cases[] = {
      {R"(<svg width="12" height="34"/>)", 12, 34},
      {R"(<?xml version="1.0"?><!-- width="1" --><svg xmlns="x" width='5.5px' height="6px">)", 5.5, 6},
      {R"(<svg stroke-width="3" width="7" height="8">)", 7, 8},
      {R"(<svg width="50%" height="10" viewBox="0 0 40,30">)", 40, 30},
      {R"(<svg viewBox="0 0 20 10"><rect width="99" height="99"/></svg>)", 20, 10},
      {R"(<svg width="10mm" height="10mm">)", 0, 0},
      {R"(<svg width="0" height="10">)", 0, 0},
      {R"(<html width="10" height="10">)", 0, 0},
      {R"(<svgx width="10" height="10">)", 0, 0},
      {R"(not a picture)", 0, 0},
      {R"(<svg width="10" height="10")", 0, 0},
      {R"(<svg width="8" height="8" data-raster-detail="0.25">)", 8, 8, 0.25},
      {R"(<svg viewBox="0 0 8 8" data-raster-detail="1">)", 8, 8, 1},
      {R"(<svg width="8" height="8" data-raster-detail="0">)", 8, 8, 1},
      {R"(<svg width="8" height="8" data-raster-detail="2">)", 8, 8, 1},
      {R"(<svg width="8" height="8" data-raster-detail="half">)", 8, 8, 1},
      {R"(<svg width="8" height="8" data-raster-detail="0.5x">)", 8, 8, 1},
      {R"(<svg width="8" height="8" data-opaque="true">)", 8, 8, 1, true},
      {R"(<svg width="8" height="8" data-opaque="yes">)", 8, 8, 1, false},
  };
  for (const Case& c : cases) {
    const auto size = readSvgSize(c.document);
    // Zero width marks the cases where no size may come back at all, not even a zero one.
    if (c.width == 0) {
      EXPECT_FALSE(size) << c.document;
    } else {
      ASSERT_TRUE(size) << c.document;
      EXPECT_DOUBLE_EQ(size->width, c.width) << c.document;
      EXPECT_DOUBLE_EQ(size->height, c.height) << c.document;
      EXPECT_DOUBLE_EQ(size->detail, c.detail) << c.document;
      EXPECT_EQ(size->opaque, c.opaque) << c.document;
    }
  }
}

}  // namespace
