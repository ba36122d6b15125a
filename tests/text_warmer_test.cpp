/*
 * Runs TextWarmer over a temporary tree of small files and over a folder that does not exist,
 * calling step() with a pair of scales until it returns false. The first call lists the pictures,
 * each later true result accounts for one of them, and a changed scale makes the whole list due
 * again.
 */
#include "platform/render/text_warmer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(TextWarmer, LaysOutEachPictureWithTextOncePerScaleOneAStep) {
  const fs::path root = fs::temp_directory_path() / ("qb-warm-" + std::to_string(::getpid()));
  fs::create_directories(root / "rooms");
  const std::string label = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10" viewBox="0 0 20 5">)"
                            R"(<text x="1" y="4" font-family="DejaVu Sans" font-size="4">Ward</text></svg>)";
  // The unnamed stream closes at the end of its statement, so the text is on disk before the
  // warmer looks for it.
  std::ofstream(root / "label.svg") << label;
  std::ofstream(root / "rooms" / "sign.svg") << label;
  std::ofstream(root / "plain.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
  std::ofstream(root / "rooms" / "torn.svg") << "<svg><text>cut off";  // unreadable: skipped, no harm
  std::ofstream(root / "notes.txt") << "<text>";
  platform::TextWarmer warmer(root.string());

  EXPECT_TRUE(warmer.step(1, 1));  // the listing is a step of its own
  // plain.svg holds no text and notes.txt is not an SVG, so neither is listed.
  EXPECT_EQ(warmer.pictures(), (std::vector<std::string>{(root / "label.svg").string(), (root / "rooms" / "sign.svg").string(),
                                                         (root / "rooms" / "torn.svg").string()}));
  int steps = 0;
  while (warmer.step(1, 1)) ++steps;
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(warmer.step(1, 1));
  // The window grew: every text meets a new transform.
  steps = 0;
  while (warmer.step(2.25, 2.25)) ++steps;
  // torn.svg takes a step at the new scale too.
  EXPECT_EQ(steps, 3);
  fs::remove_all(root);
}

TEST(TextWarmer, AMissingFolderHasNothingToWarm) {
  platform::TextWarmer warmer("/nonexistent/pictures");
  // Even an empty listing uses up one step.
  EXPECT_TRUE(warmer.step(1, 1));
  EXPECT_TRUE(warmer.pictures().empty());
  EXPECT_FALSE(warmer.step(1, 1));
}

}  // namespace
