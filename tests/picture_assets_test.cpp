#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/render/text_faces.h"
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

// A face missing from the list is loaded on the first tap that shows it instead of ahead.
TEST(PictureAssets, EveryTextFaceThePicturesUseIsLoadedAhead) {
  const std::regex text(R"re(<\w+\b[^>]*\bfont-family=[^>]*>)re");  // texts and the groups they inherit from
  const std::regex family(R"re(font-family="([^"]+)")re"), weight(R"re(font-weight="([^"]+)")re");
  for (const auto& [path, svg] : shippedPictures()) {
    for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
      const std::string tag = it->str();
      std::smatch f, w;
      std::regex_search(tag, f, family);
      const std::string fam = f[1].str();
      const std::string wt = std::regex_search(tag, w, weight) ? w[1].str() : "normal";
      bool listed = false;
      for (const platform::TextFace& face : platform::kTextFaces) listed |= face.family == fam && face.weight == wt;
      EXPECT_TRUE(listed) << path << ": " << fam << " " << wt;
    }
  }
}

}  // namespace
