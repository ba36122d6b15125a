#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>

#include "platform/display/svg_size.h"
#include "platform/render/svg_asset.h"
#include "shipped_pictures.h"

namespace {

// The parser resolves every gradient a picture defines, used or not: a piece of a few
// pixels that carries a room's whole palette took a millisecond to parse instead of a
// twentieth of one, and a close-up's first opening pays that for each of its pieces.
TEST(PictureAssets, EveryGradientAPictureDefinesIsPaintedWith) {
  const std::regex definition(R"re(<(?:linear|radial)Gradient\b[^>]*\bid="([^"]+)")re");
  const std::regex reference(R"re(url\(\s*#([^)\s]+)\s*\)|href="#([^"]+)")re");
  const auto pictures = shippedPictures();
  for (const auto& [path, svg] : pictures) {
    std::set<std::string> used;
    for (std::sregex_iterator it(svg.begin(), svg.end(), reference), end; it != end; ++it)
      used.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    for (std::sregex_iterator it(svg.begin(), svg.end(), definition), end; it != end; ++it)
      EXPECT_TRUE(used.count((*it)[1].str())) << path << " defines gradient " << (*it)[1] << " but never uses it";
  }
  EXPECT_GT(pictures.size(), 100u);
}

// librsvg draws an element with `opacity` into a scratch layer the size of the whole
// picture, and pixman works a diagonal gradient out pixel by pixel where it repeats a
// vertical one's colour along each row: a close-up's backdrop with three of each took 8 ms
// to rasterise instead of 1.2. A shape fades with fill-opacity and stroke-opacity instead;
// a group may fade in a small picture, where its layer is small.
TEST(PictureAssets, PicturesDrawWithoutScratchLayersAndLargeOnesShadeAlongAnAxis) {
  constexpr double kLarge = 480.0 * 690 / 4;  // a quarter of a room
  const std::regex fadedShape(R"re(<(rect|circle|ellipse|line|path|polygon|polyline|text)\b[^>]*\sopacity=")re");
  const std::regex fadedGroup(R"re(<g\b[^>]*\sopacity=")re");
  const std::regex linear(R"re(<linearGradient\b([^>]*)>)re");
  auto coordinate = [](const std::string& attributes, const char* name, const char* fallback) {
    const std::regex value(std::string("\\b") + name + R"re(="([^"]*)")re");
    std::smatch m;
    return std::regex_search(attributes, m, value) ? m[1].str() : std::string(fallback);
  };
  for (const auto& [path, svg] : shippedPictures()) {
    EXPECT_FALSE(std::regex_search(svg, fadedShape)) << path << " fades a shape with opacity";
    const auto size = platform::readSvgSize(svg);
    ASSERT_TRUE(size) << path;
    if (size->width * size->height < kLarge) continue;
    EXPECT_FALSE(std::regex_search(svg, fadedGroup)) << path << " fades a group with opacity";
    for (std::sregex_iterator it(svg.begin(), svg.end(), linear), end; it != end; ++it) {
      const std::string a = (*it)[1].str();
      const bool vertical = coordinate(a, "x1", "0") == coordinate(a, "x2", "100%");
      const bool horizontal = coordinate(a, "y1", "0") == coordinate(a, "y2", "0");
      EXPECT_TRUE(vertical || horizontal) << path << " has a diagonal gradient: " << it->str();
    }
  }
}

// Whether every pixel of the raster is fully opaque, the edges a fractional scale cuts
// through left out.
bool rasterIsOpaque(cairo_surface_t* raster, double coveredW, double coveredH) {
  const unsigned char* data = cairo_image_surface_get_data(raster);
  const int stride = cairo_image_surface_get_stride(raster);
  for (int y = 0; y < static_cast<int>(coveredH); ++y)
    for (int x = 0; x < static_cast<int>(coveredW); ++x)
      if ((reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) != 0xff) return false;
  return true;
}

// What a picture declares opaque is not drawn beneath it: a wrong claim would leave holes
// showing black, and a large opaque picture without the claim keeps the room under an open
// close-up drawn and its rasters held.
TEST(PictureAssets, OpaquePicturesSaySoAndOnlyThey) {
  constexpr double kLarge = 480.0 * 690 / 4;  // a quarter of a room
  constexpr double kScale = 0.5;
  for (const auto& [path, svg] : shippedPictures()) {
    const auto size = platform::readSvgSize(svg);
    ASSERT_TRUE(size) << path;
    if (!size->opaque && size->width * size->height < kLarge) continue;
    platform::SvgAsset asset(path.string());
    cairo_surface_t* raster = asset.rasterise(kScale, kScale);
    ASSERT_NE(raster, nullptr) << path;
    const bool opaque = rasterIsOpaque(raster, size->width * kScale, size->height * kScale);
    cairo_surface_destroy(raster);
    if (size->opaque) EXPECT_TRUE(opaque) << path << " says it is opaque but lets light through";
    else EXPECT_FALSE(opaque) << path << " is opaque: say so with data-opaque=\"true\"";
  }
}

}  // namespace
