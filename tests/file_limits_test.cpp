// Files no game wrote, and places no game should write: what a hostile or broken data
// folder can and cannot do to the game.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "advert_fixture.h"
#include "game/shell/game_clock.h"
#include "platform/storage/checked_json.h"

using nlohmann::json;
using FileLimits = GameFixture;
using FileLimitsWithAdverts = AdvertFixture;  // the rating counts are kept only with them
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A record that starts like a genuine one and then nests `depth` arrays deep.
std::string nested(int depth) {
  return R"({"lastFrame": 5, "x": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The three records the game keeps in its data folder.
const char* const kRecords[] = {"Quillbrook.json", "preferences.json", "rating.json"};

}  // namespace

// Each hostile text, in each record: refused, kept aside whole, named in the log with its
// reason, and the menu reached with no continue.
TEST_F(FileLimits, HostileRecordsAreSetAsideAndTheMenuIsReached) {
  const std::string big = R"({"lastFrame": 5, "pad": ")" + std::string(2 << 20, 'x') + "\"}";
  const struct {
    const char* name;
    std::string text;
    std::string logged;
  } cases[] = {
      {"nested 50 000 levels deep", nested(50000), "nests deeper than"},
      {"just too deep", nested(8), "nests deeper than"},
      {"a 2 MiB unknown key", big, "is " + std::to_string(big.size()) + " bytes, more than any genuine one"},
      {"a key twice", R"({"lastFrame": 5, "bg_mut": true, "launches": 1, "lastFrame": "x", "bg_mut": 1})",
       "gives the key \"lastFrame\" twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    for (const char* record : kRecords) std::ofstream(dataDir / record, std::ios::binary) << c.text;
    testing::internal::CaptureStderr();
    start();
    toMenu();
    const std::string log = testing::internal::GetCapturedStderr();
    run("expect loadbtn.visible false\nexpect best null\n");
    for (const char* record : kRecords) {
      SCOPED_TRACE(record);
      EXPECT_FALSE(fs::exists(dataDir / record) && readAll(dataDir / record) == c.text);
      EXPECT_EQ(readAll(dataDir / (std::string(record) + ".damaged-1")), c.text);
      EXPECT_NE(log.find(std::string(record) + " " + c.logged), std::string::npos) << log.substr(0, 2000);
    }
  }
}

// A genuine record is two levels deep and a few KB: well inside both limits.
TEST_F(FileLimits, AGenuineRecordIsWellInsideTheLimits) {
  newGame();
  run("wait 2000\ntap Right_btn\nbackground\n");
  const std::string text = readAll(recordFile());
  EXPECT_LT(text.size(), 20000u);
  start();
  toMenu();
  run("expect loadbtn.visible true\ntap loadbtn\nexpect frame f1\n");
  EXPECT_FALSE(fs::exists(dataDir / "Quillbrook.json.damaged-1"));
}

// A link planted where a temporary file could be named is never followed, and no
// temporary file is left behind.
TEST_F(FileLimitsWithAdverts, WritesNeverFollowALinkPlantedInTheDataFolder) {
  fs::create_directories(dataDir);
  const fs::path victim = dataDir / "victim.txt";
  std::ofstream(victim) << "precious";
  for (const char* record : kRecords) fs::create_symlink(victim, dataDir / (std::string(record) + ".tmp"));
  start();
  newGameWithAdverts();
  run("tap mute_btn\nwait 300\ntap mute_bg.bg_snd\ntap mute_bg.cls\nwait 900\nwait 2000\nbackground\n");
  EXPECT_EQ(readAll(victim), "precious");
  EXPECT_EQ(json::parse(readAll(recordFile()))["lastFrame"], 4);
  EXPECT_EQ(json::parse(readAll(dataDir / "preferences.json"))["bg_mut"], true);
  EXPECT_EQ(json::parse(readAll(dataDir / "rating.json"))["launches"], 1);
  for (const auto& entry : fs::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.find(".tmp") == std::string::npos || entry.is_symlink()) << name << " left behind";
  }
}

// However many damaged copies lie there already, a new one is kept beside them, and the next
// save does not write over it before it is.
TEST_F(FileLimits, ADamagedSaveIsKeptWhateverCopiesLieThereAlready) {
  fs::create_directories(dataDir);
  for (int n = 1; n <= 999; ++n) std::ofstream(dataDir / ("Quillbrook.json.damaged-" + std::to_string(n))) << n;
  std::ofstream(recordFile()) << "{ half a save";
  testing::internal::CaptureStderr();
  start();
  newGame();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("kept it as " + (dataDir / "Quillbrook.json.damaged-1000").string()), std::string::npos) << log;
  EXPECT_EQ(readAll(dataDir / "Quillbrook.json.damaged-1000"), "{ half a save");
  EXPECT_EQ(readAll(dataDir / "Quillbrook.json.damaged-999"), "999");
}

// Values play cannot produce are refused, and the log names each one, including the reason
// continue is not offered.
TEST_F(FileLimits, EveryRefusedValueIsNamedInTheLog) {
  const struct {
    std::string record;
    bool continues;
    std::vector<std::string> logged;
  } cases[] = {
      {R"({"lastFrame": 4.0})", false, {"lastFrame 4.0 is not a whole number from 4 to 10"}},
      {R"({"lastFrame": "4"})", false, {"lastFrame \"4\" is not a whole number"}},
      {R"({"lastFrame": 4, "timeCnt": 1e308, "min": ")" + std::string(1000, '7') +
           R"(", "pFrame": ")" + std::string(100, 'p') + R"(", "arr": [1], "ksk": 5, "panelFrame": 2, "bgf": 9})",
       true,
       {"timeCnt", "min", "pFrame", "arr", "ksk", "panelFrame", "bgf"}},
      // A minute past the most the clock can count.
      {R"({"lastFrame": 4, "min": ")" + std::to_string(game::GameClock::kMaxSeconds / 60 + 1) +
           R"(", "sec": "7", "timeCnt": 480.5})",
       true,
       {"min, sec, timeCnt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    std::ofstream(recordFile()) << c.record;
    testing::internal::CaptureStderr();
    start();
    toMenu();
    run("expect loadbtn.visible " + std::string(c.continues ? "true" : "false") + "\n");
    if (c.continues) run("tap loadbtn\nexpect frame main\nexpect Ads.min 0\nexpect Ads.sec 0\n");
    const std::string log = testing::internal::GetCapturedStderr();
    for (const std::string& word : c.logged) EXPECT_NE(log.find(word), std::string::npos) << word << "\n" << log;
  }
}

// A save that cannot be written is told to the player once per run, in words, on a strip
// that a tap or a few seconds put away; play goes on. A file where the data folder should
// be stops every write, for root too (who writes through a read-only mode).
TEST_F(FileLimits, AFailedSaveIsToldOnceAndPlayGoesOn) {
  const fs::path folder = dataDir;
  fs::create_directories(folder);
  std::ofstream(folder / "file") << "x";
  dataDir = folder / "file" / "quillbrook";
  start();
  newGame();
  run("expect saveNotice.visible false\nwait 1000\nbackground\nforeground\nexpect saveNotice.visible true\n"
      "expect saveNotice.notice_txt.text Progress cannot be saved: a file stands where its folder should be.\n"
      "tap saveNotice\nexpect saveNotice.visible false\ntap Right_btn\nexpect frame f1\n"
      "background\nforeground\nexpect saveNotice.visible false\n");
  // The sound switches fail the same way; the next run tells it again, and it goes by itself.
  start();
  toMenu();
  run("expect saveNotice.visible false\ntap play_btn\ntap next_btn\ntap mute_btn\nwait 300\ntap mute_bg.bg_snd\n"
      "expect saveNotice.visible true\nwait 7000\nexpect saveNotice.visible true\nwait 1000\n"
      "expect saveNotice.visible false\n");
  dataDir = folder;  // for the fixture to clean up
}

// The size and depth limits at their edges, as text and as a file: the limit itself is
// allowed, one past it refused.
TEST(CheckedJsonLimits, TheLimitsHoldToTheByteAndTheLevel) {
  const auto padded = [](std::size_t bytes) {
    const std::string head = R"({"a": ")", tail = "\"}";
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
  };
  const auto deep = [](int levels) {
    return "{\"a\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  const fs::path file = fs::temp_directory_path() / ("qb-limits-" + std::to_string(::getpid()) + ".json");
  struct Case { std::string text; bool ok; };
  for (const Case& c : {Case{padded(platform::kMaxJsonFileBytes), true}, Case{padded(platform::kMaxJsonFileBytes + 1), false},
                        Case{deep(platform::kMaxJsonDepth), true}, Case{deep(platform::kMaxJsonDepth + 1), false}}) {
    EXPECT_EQ(platform::parseCheckedJson(c.text).ok(), c.ok) << c.text.size();
    std::ofstream(file, std::ios::binary) << c.text;
    const std::optional<platform::CheckedJson> read = platform::readCheckedJsonFile(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ok(), c.ok) << c.text.size();
  }
  fs::remove(file);
}
