#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/shell/settings.h"

// What a settings file may change, and what it may not.
TEST(Settings, AdvertsAndAddresses) {
  const auto file = std::filesystem::temp_directory_path() / ("qb-settings-" + std::to_string(::getpid()) + ".json");
  const game::GameSettings defaults;
  const struct {
    const char* json;
    bool advertsOff;
    std::string walkthrough, rating;
  } cases[] = {
      {R"({})", false, defaults.walkthroughUrl, defaults.ratingUrl},
      {R"({"adverts": "off"})", true, defaults.walkthroughUrl, defaults.ratingUrl},
      {R"({"adverts": "house"})", false, defaults.walkthroughUrl, defaults.ratingUrl},
      {R"({"adverts": false})", false, defaults.walkthroughUrl, defaults.ratingUrl},
      {R"({"walkthroughUrl": "https://example.org/w", "ratingUrl": "http://example.org/r"})", false,
       "https://example.org/w", "http://example.org/r"},
      {R"j({"walkthroughUrl": "file:///etc/passwd", "ratingUrl": "javascript:alert(1)"})j", false,
       defaults.walkthroughUrl, defaults.ratingUrl},
  };
  for (const auto& c : cases) {
    std::ofstream(file) << c.json;
    const game::GameSettings s = game::GameSettings::load(file);
    EXPECT_EQ(s.advertsOff, c.advertsOff) << c.json;
    EXPECT_EQ(s.walkthroughUrl, c.walkthrough) << c.json;
    EXPECT_EQ(s.ratingUrl, c.rating) << c.json;
  }
  std::filesystem::remove(file);
}

TEST(Settings, ScaleMode) {
  const auto file = std::filesystem::temp_directory_path() / ("qb-settings-scale-" + std::to_string(::getpid()) + ".json");
  const struct {
    const char* json;
    platform::ScaleMode scale;
  } cases[] = {
      {R"({})", platform::ScaleMode::Fit},
      {R"({"scale": "fit"})", platform::ScaleMode::Fit},
      {R"({"scale": "letterbox"})", platform::ScaleMode::Letterbox},
      {R"({"scale": "exact"})", platform::ScaleMode::ExactFit},
      {R"({"scale": "Letterbox"})", platform::ScaleMode::Fit},
      {R"({"scale": true})", platform::ScaleMode::Fit},
  };
  for (const auto& c : cases) {
    std::ofstream(file) << c.json;
    EXPECT_EQ(game::GameSettings::load(file).scale, c.scale) << c.json;
  }
  std::filesystem::remove(file);
}

// A page's address sets the same keys with the same checks; other names pass unnoticed.
TEST(Settings, FromAnAddressQuery) {
  game::GameSettings s = game::GameSettings::fromText(R"({"adverts": "off", "scale": "letterbox"})", "test");
  s.applyPairs({{"adverts", "house"}, {"test", ""}, {"scale", "sideways"},
                {"walkthroughUrl", "javascript:alert(1)"}, {"privacyPolicyUrl", "https://example.org/p"}});
  EXPECT_FALSE(s.advertsOff);
  EXPECT_EQ(s.scale, platform::ScaleMode::Letterbox);
  EXPECT_EQ(s.walkthroughUrl, game::GameSettings{}.walkthroughUrl);
  EXPECT_EQ(s.privacyPolicyUrl, "https://example.org/p");
  EXPECT_FALSE(game::GameSettings::fromText("{not json", "test").advertsOff);
}

// A settings file far beyond any genuine one, or one that says a thing twice, is refused
// whole: every value keeps its default.
TEST(Settings, FilesBeyondTheLimitsKeepTheDefaults) {
  const auto file = std::filesystem::temp_directory_path() / ("qb-settings-limits-" + std::to_string(::getpid()) + ".json");
  const std::string cases[] = {
      R"({"adverts": "off", "pad": ")" + std::string(2 << 20, ' ') + "\"}",
      R"({"adverts": "off", "deep": )" + std::string(50000, '[') + std::string(50000, ']') + "}",
      R"({"adverts": "house", "adverts": "off"})",
  };
  for (const std::string& text : cases) {
    std::ofstream(file, std::ios::trunc) << text;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::GameSettings::load(file).advertsOff) << text.substr(0, 60);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("using defaults"), std::string::npos);
    EXPECT_FALSE(game::GameSettings::fromText(text, "page settings").advertsOff);
  }
  std::filesystem::remove(file);
}
