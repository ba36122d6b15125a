#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/shell/saved_game_versions.h"
#include "game_fixture.h"

using nlohmann::json;
using SavedGameTest = GameFixture;

namespace {
json readRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}
}  // namespace

TEST_F(SavedGameTest, RecordHoldsAllKeysAndContinueRestoresPlay) {
  newGame();
  run("wait 5000\ntap Right_btn\ntap Clip2.mv7\nbackground\n");
  const json saved = readRecord(recordFile());
  EXPECT_EQ(saved["recordVersion"], game::kRecordVersion);  // every key is checked in record_keys_test.cpp
  EXPECT_EQ(saved["lastFrame"], 5);
  EXPECT_EQ(saved["FrmArr"].size(), static_cast<size_t>(game::highestCloseUp() + 1));
  EXPECT_EQ(saved["TabletArr"], json::array({"", 39, 40, 41}));
  run("quit\n");
  start();
  toMenu();
  run("expect loadbtn.visible true\ntap loadbtn\nexpect frame f1\nexpect Ads.timerunss 5\nexpect Ads.score " +
      std::to_string(5 * game::GameClock::kPointsPerSecond) +
      "\nexpect Clip2.mv7.frame 2\nexpect Down_btn.visible true\nexpect Right_btn.visible false\n"
      "expect tmt.timer_txt.text 00:05\nwait 1000\nexpect Ads.timerunss 6\n");
  run("tap Down_btn\nexpect Clip2.mv7.frame 1\nexpect Right_btn.visible true\n");
}

TEST_F(SavedGameTest, PlayClearsTheRecordAndKeysOffTheGameSaveNothing) {
  newGame();
  run("background\nquit\n");
  start();
  toMenu();
  run("key A\ntap play_btn\nkey A\nquit\n");  // keys on the menu or instructions write nothing
  EXPECT_FALSE(std::filesystem::exists(recordFile()));
  start();
  toMenu();
  run("expect loadbtn.visible false\n");
}

TEST_F(SavedGameTest, ClosingTheWindowOrAKeySavesProgress) {
  newGame();
  run("wait 2000\nkey A\n");
  EXPECT_EQ(readRecord(recordFile())["timerunss"], 2);
  run("wait 3000\nquit\n");
  EXPECT_EQ(readRecord(recordFile())["timerunss"], 5);
  EXPECT_FALSE(ads().f.gametimeStart && !ads().f.timedeactive) << "closing goes through deactivation";
}

// Each row: what happened since the last full save, and what the record must hold after a kill.
TEST_F(SavedGameTest, EveryFlushIsOneCoherentMoment) {
  newGame();
  auto& my = ads().my;
  auto& bar = ads().bar;
  // A room pickup: its flag and the item travel together.
  my.tinctureNum = 1;
  session->runtime.run([&] { bar.subtakeInv(7); });
  json r = readRecord(recordFile());
  EXPECT_EQ(r["tinctureNum"], 1);
  EXPECT_EQ(r["array"], json::array({7}));

  // Full save, then consume the steel rod and take the battery.
  session->runtime.run([&] { bar.subtakeInv(43); });
  run("wait 1000\nbackground\nforeground\n");
  run("tap pannals.content.md43\n");
  session->runtime.run([&] {
    my.steelrod_hitted = true;
    bar.coomonremo();
    my.batteryNum = 1;
    bar.subtakeInv(44);
  });
  r = readRecord(recordFile());
  EXPECT_EQ(r["steelrod_hitted"], true);
  EXPECT_EQ(r["array"], json::array({44, 7}));

  // Apples cleared and an item taken: the array and its count go together.
  my.AppleTakeArr.set(1, true);
  my.AppleCount = 1;
  my.HammerHitArr.set(1, true);
  my.hammer1_hitted = true;
  run("wait 1000\n");
  session->runtime.run([&] { bar.subtakeInv(18); });
  r = readRecord(recordFile());
  EXPECT_EQ(r["AppleCount"], 1);
  EXPECT_EQ(r["AppleTakeArr"][1], "true");
  EXPECT_EQ(r["hammer1_hitted"], true);

  // A take while the strip is scrolled: a save at 0.5 s already holds the item.
  ads().bar.strip()->x = -342;
  session->runtime.run([&] { bar.subtakeInv(9); });
  run("wait 500\nbackground\n");
  EXPECT_EQ(readRecord(recordFile())["array"][0], 9);
  run("foreground\nwait 3000\n");
  EXPECT_EQ(ads().f.array, (std::vector<int>{9, 18, 44, 7}));
  session->runtime.run([&] { bar.subtakeInv(9); });  // already carried: ignored
  EXPECT_EQ(ads().f.array.size(), 4u);

  // After the kill, continuing gives exactly that.
  start();
  toMenu();
  run("tap loadbtn\n");
  EXPECT_EQ(ads().f.array, (std::vector<int>{9, 18, 44, 7}));
  EXPECT_TRUE(ads().my.steelrod_hitted);
  EXPECT_EQ(ads().my.AppleCount, 1);
}

struct RecordCase {
  const char* name;
  const char* record;  // the file as written by someone else
  bool continues;
};
// The log names the case, not the bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class DamagedRecord : public GameFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(DamagedRecord, NeverCrashesNorMisleads) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(recordFile()) << GetParam().record;
  start();
  toMenu();
  run(std::string("expect loadbtn.visible ") + (GetParam().continues ? "true" : "false") + "\n");
  if (!GetParam().continues) return;
  run("tap loadbtn\n");
  EXPECT_TRUE(ads().inRoom() || ads().currentFrame() == 10);
  // Whatever the record said, the game is playable: arrows or Down show, the bar lays out.
  const auto state = nlohmann::json::parse(([&] { std::ostringstream o; o << app::stateDump(ads()); return o.str(); })());
  if (ads().inRoom()) {
    EXPECT_FALSE(state["arrows"].empty());
  }
  run("wait 2000\n");
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedRecord,
    ::testing::Values(
        RecordCase{"NotJson", "{ this is not a record", false},
        RecordCase{"NotAnObject", "[1, 2, 3]", false},
        RecordCase{"LastFrameMenu", R"({"lastFrame": 2})", false},
        RecordCase{"LastFrameTooHigh", R"({"lastFrame": 11})", false},
        RecordCase{"LastFrameText", R"({"lastFrame": "5"})", false},
        RecordCase{"PartialRecord", R"({"lastFrame": 5, "array": [7, 43]})", true},
        RecordCase{"ForeignCloseUp", R"({"lastFrame": 4, "downPressed": true, "TopCount": 30, "cframe": 4})", true},
        RecordCase{"CloseUpZero", R"({"lastFrame": 6, "downPressed": true, "TopCount": 0})", true},
        RecordCase{"BadArray", R"({"lastFrame": 4, "array": [0, 64, 7, 7, "x", -3, 12.5]})", true},
        RecordCase{"ShortFlags", R"({"lastFrame": 4, "FrmArr": ["", "true"], "OpenArr": [true, false]})", true},
        RecordCase{"ReplacedLists", R"({"lastFrame": 4, "TabletArr": ["", 1, 2, 3]})", true},
        RecordCase{"EndPage", R"({"lastFrame": 10, "score": 700})", true}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST_F(SavedGameTest, ForeignValuesKeepTheirStartValues) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(recordFile()) << R"({"lastFrame": 4, "array": [0, 64, 7, 7, "x", 43], "FrmArr": ["", "true"],
      "TabletArr": ["", 1, 2, 3], "TopCount": 30, "downPressed": true, "score": "lots", "sec": "75"})";
  start();
  toMenu();
  run("tap loadbtn\nexpect frame main\n");
  EXPECT_EQ(ads().f.array, (std::vector<int>{7, 43}));
  EXPECT_TRUE(ads().my.FrmArr.isFalse(35));
  EXPECT_EQ(ads().my.TabletArr.at(1), 39);
  EXPECT_FALSE(ads().my.downPressed);
  EXPECT_EQ(ads().f.score, 0);
  EXPECT_EQ(ads().f.sec, "0");
  run("expect pannals.content.md7.x 97.5\nexpect pannals.content.md43.x 154.5\n");
}

TEST_F(SavedGameTest, ADamagedFileIsSetAsideNotDeleted) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(recordFile()) << "garbage";
  start();
  toMenu();
  EXPECT_FALSE(std::filesystem::exists(recordFile()));
  std::ifstream aside(dataDir / "Quillbrook.json.damaged-1");
  std::string text((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(text, "garbage");
}

namespace {

// While it lives, files this process writes cannot grow past a few bytes: the write fails
// with EFBIG, for root too. The signal such a write raises is ignored meanwhile.
class TinyFileLimit {
 public:
  TinyFileLimit() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~TinyFileLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  TinyFileLimit(const TinyFileLimit&) = delete;
  TinyFileLimit& operator=(const TinyFileLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

}  // namespace

TEST_F(SavedGameTest, AFailedWriteKeepsThePreviousRecordAndPlayGoesOn) {
  newGame();
  run("wait 2000\nbackground\nforeground\n");
  const std::string before = readRecord(recordFile()).dump();
  {
    TinyFileLimit limit;
    run("wait 2000\nbackground\nforeground\ntap Right_btn\nexpect frame f1\n");
  }
  EXPECT_EQ(readRecord(recordFile()).dump(), before);
  EXPECT_FALSE(std::filesystem::exists(dataDir / "Quillbrook.json.tmp")) << "the half-written copy is left behind";
  run("background\n");  // with room to write again, the save goes through
  EXPECT_EQ(readRecord(recordFile())["lastFrame"], 5);
}

// One event, one moment on disk: a flush asked for inside a handler writes what the handler
// leaves behind; outside any event it writes at once.
TEST_F(SavedGameTest, AFlushAskedForMidEventWritesTheEventsEnd) {
  newGame();
  auto& my = ads().my;
  session->runtime.run([&] {
    ads().bar.subtakeInv(7);
    EXPECT_FALSE(std::filesystem::exists(recordFile())) << "written before the handler finished";
    my.tinctureNum = 1;
  });
  json r = readRecord(recordFile());
  EXPECT_EQ(r["tinctureNum"], 1);
  EXPECT_EQ(r["array"], json::array({7}));

  // The lens lent to mv2 comes back inside Down, before Down has closed the close-up.
  run("wait 1000\ntap Clip1.mv2\nexpect Clip1.mv2.label a2\n");
  my.zoomlens_hitted = true;
  run("tap Down_btn\nwait 1000\n");
  r = readRecord(recordFile());
  EXPECT_EQ(r["array"][0], 58);
  EXPECT_EQ(r["downPressed"], false);
  EXPECT_EQ(r["TopCount"], 0);

  my.cap1Num = 1;
  ads().save.writeAndFlush();
  EXPECT_EQ(readRecord(recordFile())["cap1Num"], 1);

  // A clear later in the same event wins over the flush asked for before it.
  session->runtime.run([&] {
    ads().save.writeAndFlush();
    ads().save.clear();
  });
  EXPECT_FALSE(std::filesystem::exists(recordFile()));
}

// Values play could never have written are refused, and the clock stops at its limit
// instead of overflowing.
TEST_F(SavedGameTest, CountersCannotOverflowFromARecordOrFromPlay) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(recordFile()) << R"({"lastFrame": 4, "score": 2147483645, "timerunss": 2147483647, "timeCnt": 480})";
  start();
  toMenu();
  run("tap loadbtn\nexpect frame main\nexpect Ads.timerunss 0\nexpect Ads.score 2147483645\nwait 1000\n"
      "expect Ads.timerunss 1\n");
  EXPECT_EQ(ads().f.score, game::GameClock::kMaxScore);
  ads().f.score = game::GameClock::kMaxScore - 3;
  ads().f.timerunss = game::GameClock::kMaxSeconds;
  run("wait 2000\n");
  EXPECT_EQ(ads().f.score, game::GameClock::kMaxScore);
  EXPECT_EQ(ads().f.timerunss, game::GameClock::kMaxSeconds);
  EXPECT_EQ(ads().f.sec, std::to_string(game::GameClock::kMaxSeconds % 60));
}

// A flag array stored with another length, as an older or newer game's, gives what the two
// have in common; one holding anything but flags gives nothing.
TEST(FlagArrayAssign, TakesWhatFitsOfAnotherLengthAndNothingOfForeignValues) {
  using Taken = game::FlagArray::Taken;
  const struct {
    const char* name;
    json stored;
    Taken taken;
    const char* after;  // elements 1 to 4 of a five-element array that held "true" at 4
  } cases[] = {
      {"same length", json::array({"", "true", "false", "true", "false"}), Taken::All, "TFTF"},
      {"shorter", json::array({"", "true", "true"}), Taken::WhatFits, "TTFT"},
      {"only the leading empty", json::array({""}), Taken::WhatFits, "FFFT"},
      {"longer", json::array({"", "false", "true", "false", "false", "true", "true"}), Taken::WhatFits, "FTFF"},
      {"a foreign element", json::array({"", "true", "yes"}), Taken::Nothing, "FFFT"},
      {"a foreign element past the end", json::array({"", "true", "true", "true", "true", 1}), Taken::Nothing, "FFFT"},
      {"no leading empty", json::array({"true", "true"}), Taken::Nothing, "FFFT"},
      {"empty", json::array(), Taken::Nothing, "FFFT"},
      {"not an array", json("true"), Taken::Nothing, "FFFT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::FlagArray flags(5);
    flags.set(4, true);
    EXPECT_EQ(flags.assign(c.stored), c.taken);
    std::string after;
    for (int k = 1; k < 5; ++k) after += flags.isTrue(k) ? 'T' : (flags.isFalse(k) ? 'F' : '?');
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(flags.size(), 5);
  }
}

namespace {

// A launch on a data folder holding only a saved record of `text`, up to the menu; what it
// logged meanwhile.
class SavedRecordLaunch : public GameFixture {
 protected:
  std::string launchOn(const std::string& text) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    std::ofstream(recordFile()) << text;
    testing::internal::CaptureStderr();
    start();
    toMenu();
    return testing::internal::GetCapturedStderr();
  }
};

}  // namespace

// A save from a game with fewer or more close-ups keeps every finished one both games have,
// and says so in the log.
TEST_F(SavedRecordLaunch, ACloseUpListOfAnotherLengthKeepsTheFinishedOnes) {
  const int closeUps = game::MyVar().FrmArr.size();
  for (const int stored : {closeUps - 6, closeUps + 4}) {
    SCOPED_TRACE(stored);
    json frm = json::array({""});
    for (int k = 1; k < stored; ++k) frm.push_back(k % 3 == 0 ? "true" : "false");
    launchOn(json{{"lastFrame", 4}, {"FrmArr", frm}}.dump());
    testing::internal::CaptureStderr();
    run("tap loadbtn\nexpect frame main\n");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("FrmArr (" + std::to_string(stored) + " stored, " + std::to_string(closeUps) + " now)"),
              std::string::npos)
        << log;
    for (int k = 1; k < closeUps; ++k) EXPECT_EQ(ads().my.FrmArr.isTrue(k), k < stored && k % 3 == 0) << k;
  }
}

// Which records of which versions a launch takes: an older one is brought up to date, one
// the game cannot read is set aside whole under a name that says why, and the game starts
// without it. Either way the next save writes this game's version.
TEST_F(SavedRecordLaunch, EachRecordVersionIsTakenOrSetAsideWhole) {
  const struct {
    const char* name;
    std::string record;
    const char* asideAs;  // nullptr: taken
    const char* logged;
  } cases[] = {
      {"no version", R"({"lastFrame": 5, "score": 35})", nullptr, ""},
      {"version 1", R"({"recordVersion": 1, "lastFrame": 5, "score": 35})", nullptr, ""},
      {"this version", R"({"recordVersion": 2, "lastFrame": 5, "score": 35})", nullptr, ""},
      {"newer", R"({"recordVersion": 3, "lastFrame": 5, "score": 35})", "newer",
       "is record version 3, newer than this game reads (2); kept it as "},
      {"far newer", R"({"recordVersion": 18446744073709551615, "lastFrame": 5})", "newer", "newer than this game"},
      {"zero", R"({"recordVersion": 0, "lastFrame": 5})", "damaged", "gives recordVersion 0, which is no version"},
      {"text", R"({"recordVersion": "2", "lastFrame": 5})", "damaged", "gives recordVersion \"2\", which is no version"},
      {"fraction", R"({"recordVersion": 1.5, "lastFrame": 5})", "damaged", "which is no version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string log = launchOn(c.record);
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    const auto aside = dataDir / (std::string("Quillbrook.json.") + (c.asideAs ? c.asideAs : "") + "-1");
    if (c.asideAs) {
      run("expect loadbtn.visible false\n");
      std::ifstream kept(aside);
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), c.record);
      run("tap play_btn\ntap next_btn\nexpect frame main\nbackground\n");
    } else {
      run("expect loadbtn.visible true\ntap loadbtn\nexpect frame f1\nexpect Ads.score 35\nbackground\n");
    }
    EXPECT_EQ(readRecord(recordFile())[game::kRecordVersionKey], game::kRecordVersion);
    if (c.asideAs) {
      EXPECT_TRUE(std::filesystem::exists(aside)) << "the next save must not lose it";
    }
  }
}
