/*
 * Checks how game settings are read from JSON, either from a file or from text already in memory,
 * and how name and value pairs are then laid over them. Most tests walk a table of inputs and
 * compare the resulting fields with a default-constructed settings object, so a refused value
 * shows up as an unchanged default. Tests that read a file write it to the temporary folder first
 * and remove it at the end. Where the complaint matters too, stderr is captured around the load.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/shell/settings.h"
#include "platform/adverts/browser.h"

// What a settings file may change, and what it may not.
TEST(Settings, AdvertsAndAddresses) {
  // The process id in the name keeps test processes running at the same time from overwriting each
  // other's file.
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
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // load opens the file. Opening it also empties what the previous row wrote.
    std::ofstream(file) << c.json;
    const game::GameSettings s = game::GameSettings::load(file);
    // Only the string "off" turns adverts off; "house" and a boolean false both leave them on.
    EXPECT_EQ(s.advertsOff, c.advertsOff) << c.json;
    EXPECT_EQ(s.walkthroughUrl, c.walkthrough) << c.json;
    EXPECT_EQ(s.ratingUrl, c.rating) << c.json;
  }
  std::filesystem::remove(file);
}

// An address the settings keep is one the browser opens: the same check refuses, when the
// file is read, what opening would refuse later, and the default stays.
TEST(Settings, AddressesAreCheckedAsTheBrowserChecksThem) {
  // The prefix is 20 bytes long, so this address is exactly kMaxAddressBytes and must be kept,
  // while the row that appends one more "a" must be refused.
  const std::string longest = "https://example.org/" + std::string(platform::kMaxAddressBytes - 20, 'a');
  const struct {
    std::string address;
    bool kept;
  } cases[] = {
      {"https://example.org/p", true},
      {"http://user@example.org:8080/p?q#f", true},
      {"https://[::1]:8000/", true},
      {longest, true},
      {"https://", false},
      {"https:///privacy", false},
      {"https://:443/", false},
      {"https://user@/p", false},
      {"https:example.org", false},
      {longest + "a", false},
      {"https://example.org/a\nb", false},
      {"https://example.org/\u007f", false},
      {"https://example.org/\tb", false},
  };
  for (const auto& c : cases) {
    // The address goes in without JSON escaping, so a new row containing a quote or backslash has
    // to bring its own escapes.
    const std::string json = "{\"privacyPolicyUrl\": \"" + c.address + "\"}";
    const game::GameSettings s = game::GameSettings::fromText(json, "test");
    EXPECT_EQ(s.privacyPolicyUrl, c.kept ? c.address : game::GameSettings{}.privacyPolicyUrl)
        << c.address.substr(0, 60);
    if (c.kept) {
      EXPECT_TRUE(platform::isWebAddress(s.privacyPolicyUrl));
    }
  }
}

// A key that is no setting is named in the log escaped, so it cannot start a line of its own.
TEST(Settings, UnknownKeysCannotForgeLogLines) {
  ::testing::internal::CaptureStderr();
  game::GameSettings::fromText(R"({"x\nquillbrook: warning: forged\u001b[2K": 1})", "test");
  const std::string log = ::testing::internal::GetCapturedStderr();
  // The leading line feed matters: the same words may appear within a line, just not at the start
  // of one.
  EXPECT_EQ(log.find("\nquillbrook: warning: forged"), std::string::npos) << log;
  EXPECT_EQ(log.find('\x1b'), std::string::npos) << log;
  EXPECT_NE(log.find(R"("x\x0aquillbrook: warning: forged\x1b[2K")"), std::string::npos) << log;
}

// Scale names match case exactly, so "Letterbox" falls back to Fit, as a value that is not a
// string does.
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
  // Starts away from the defaults, so the checks below can tell a kept value from a reset one.
  game::GameSettings s = game::GameSettings::fromText(R"({"adverts": "off", "scale": "letterbox"})", "test");
  s.applyPairs({{"adverts", "house"}, {"test", ""}, {"scale", "sideways"},
                {"walkthroughUrl", "javascript:alert(1)"}, {"privacyPolicyUrl", "https://example.org/p"}});
  EXPECT_FALSE(s.advertsOff);
  // "sideways" is refused and leaves the earlier Letterbox in place; it does not fall back to the
  // default Fit.
  EXPECT_EQ(s.scale, platform::ScaleMode::Letterbox);
  EXPECT_EQ(s.walkthroughUrl, game::GameSettings{}.walkthroughUrl);
  EXPECT_EQ(s.privacyPolicyUrl, "https://example.org/p");
  EXPECT_FALSE(game::GameSettings::fromText("{not json", "test").advertsOff);
}

// A settings file far beyond any genuine one, or one that says a thing twice, is refused
// whole: every value keeps its default.
TEST(Settings, FilesBeyondTheLimitsKeepTheDefaults) {
  const auto file = std::filesystem::temp_directory_path() / ("qb-settings-limits-" + std::to_string(::getpid()) + ".json");
  // Each text asks for adverts "off", so advertsOff staying false shows that nothing was taken
  // from it. In the last row "off" comes second, which catches a parser that lets the later
  // duplicate win.
  const std::string cases[] = {
      R"({"adverts": "off", "pad": ")" + std::string(2 << 20, ' ') + "\"}",
      R"({"adverts": "off", "deep": )" + std::string(50000, '[') + std::string(50000, ']') + "}",
      R"({"adverts": "house", "adverts": "off"})",
  };
  for (const std::string& text : cases) {
    std::ofstream(file, std::ios::trunc) << text;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::GameSettings::load(file).advertsOff) << text.substr(0, 60);
    // Fetching the text also ends the capture, which must happen before the next round starts
    // another.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("using defaults"), std::string::npos);
    EXPECT_FALSE(game::GameSettings::fromText(text, "page settings").advertsOff);
  }
  std::filesystem::remove(file);
}
