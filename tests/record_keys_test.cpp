#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "game/shell/saved_game.h"
#include "game/shell/saved_game_versions.h"
#include "game_fixture.h"

using game::MyVar;
using nlohmann::json;
using RecordKeys = GameFixture;

namespace {

// A table of my_var.h as a range.
template <class Field>
std::span<const Field> all(const Field* table, int count) {
  return {table, static_cast<std::size_t>(count)};
}
const auto kInts = all(game::kMyVarInts, game::kMyVarIntCount);
const auto kNumbers = all(game::kMyVarNumbers, game::kMyVarNumberCount);
const auto kBools = all(game::kMyVarBools, game::kMyVarBoolCount);
const auto kSessionBools = all(game::kMyVarSessionBools, game::kMyVarSessionBoolCount);
const auto kFlags = all(game::kMyVarFlags, game::kMyVarFlagCount);
const auto kLists = all(game::kMyVarLists, game::kMyVarListCount);

// Reads the file without the game's loader, so the checks on it do not depend on loadFun. A
// missing or malformed file makes parse throw, which fails the test.
json readRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Names of run-time handles: written for the record's sake, meaningless in a later run, so
// never read back.
const std::set<std::string> kHandleKeys = {"bgSndObj",  "gid",      "subSoundObj",   "anothermov",
                                           "cleartimer", "sizingMc", "dummymovieclip"};

// A record written by the game before it carried a version: half the game played, the
// treatment room's light box open with the X-ray film on it.
std::filesystem::path unversionedMidGame() {
  return std::filesystem::path(QB_TEST_SCRIPTS).parent_path() / "records" / "unversioned_mid_game.json";
}

// The fields a record of `text` loads to, through the same open and read a launch uses.
struct Loaded {
  MyVar my;
  game::PlayFields f;
  std::string log;
};
Loaded loadRecordText(const std::filesystem::path& dir, const std::string& text) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Quillbrook.json") << text;
  Loaded out;
  testing::internal::CaptureStderr();
  game::SavedGame::readFields(*game::SavedGame::openRecord(dir), out.my, out.f);
  out.log = testing::internal::GetCapturedStderr();
  return out;
}

// The keys a load's log names as refused.
std::set<std::string> refusedIn(const std::string& log) {
  static const std::string kLead = "kept start values for values that do not fit: ";
  std::set<std::string> keys;
  const std::size_t start = log.find(kLead);
  if (start == std::string::npos) return keys;
  std::istringstream list(log.substr(start + kLead.size(), log.find('\n', start) - start - kLead.size()));
  for (std::string key; std::getline(list >> std::ws, key, ',');) keys.insert(key);
  return keys;
}

}  // namespace

// Every field gets a value other than its start value; a save must write each under its
// declared key, and no other MyVar key, and a load must bring each back.
TEST_F(RecordKeys, EveryDeclaredFieldIsSavedUnderItsKeyAndLoadedBack) {
  newGame();
  const MyVar initial;
  MyVar wanted;
  for (const game::IntField& field : kInts) {
    if (field.min == field.max) continue;  // play never changes it: its one value is all a record may hold
    wanted.*field.member = initial.*field.member == field.max ? field.max - 1 : field.max;
  }
  // A close-up open in f1, consistent so that the load keeps it.
  wanted.lastFrame = wanted.cframe = 5;
  wanted.TopCount = 7;
  for (const game::BoolField& field : kBools) wanted.*field.member = !(initial.*field.member);
  for (const game::BoolField& field : kSessionBools) wanted.*field.member = true;
  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    game::FlagArray& flags = wanted.*kFlags[i].member;
    flags.set(1 + static_cast<int>(i) % (flags.size() - 1), true);
  }
  ads().my = wanted;
  ads().f.array = {5, 9, 12};
  ads().save.saveFun();

  const json r = readRecord(recordFile());
  for (const auto& field : kInts) EXPECT_EQ(r.value(field.key, json()), wanted.*field.member) << field.key;
  for (const auto& field : kNumbers) EXPECT_EQ(r.value(field.key, json()), wanted.*field.member) << field.key;
  for (const auto& field : kBools) EXPECT_EQ(r.value(field.key, json()), wanted.*field.member) << field.key;
  for (const auto& field : kFlags) EXPECT_EQ(r.value(field.key, json()), (wanted.*field.member).toJson()) << field.key;
  for (const auto& field : kLists) EXPECT_EQ(r.value(field.key, json()), (wanted.*field.member).toJson()) << field.key;
  for (const auto& field : kSessionBools) EXPECT_FALSE(r.contains(field.key)) << field.key;
  EXPECT_EQ(r[game::kRecordVersionKey], game::kRecordVersion);

  start();
  session->runtime.run([&] { ads().save.loadFun(); });
  const MyVar& loaded = ads().my;
  for (const auto& field : kInts) EXPECT_EQ(loaded.*field.member, wanted.*field.member) << field.key;
  for (const auto& field : kBools) EXPECT_EQ(loaded.*field.member, wanted.*field.member) << field.key;
  for (const auto& field : kFlags) EXPECT_EQ((loaded.*field.member).toJson(), (wanted.*field.member).toJson()) << field.key;
  for (const auto& field : kSessionBools) EXPECT_FALSE(loaded.*field.member) << field.key;
  EXPECT_EQ(ads().f.array, (std::vector<int>{5, 9, 12}));
}

// The saver and the loader cannot drift apart: a foreign value under any key a save writes,
// but for the run-time handles, is noticed by the load, so the load reads every such key.
TEST_F(RecordKeys, EveryKeyASaveWritesIsReadBackByTheLoad) {
  newGame();
  run("wait 3000\ntap Right_btn\nbackground\n");
  json record = readRecord(recordFile());
  std::set<std::string> read;
  for (auto& [key, value] : record.items()) {
    if (kHandleKeys.count(key) || key == game::kRecordVersionKey) continue;
    value = json::object({{"foreign", true}});
    read.insert(key);
  }
  const std::set<std::string> refused = refusedIn(loadRecordText(dataDir / "foreign", record.dump()).log);
  for (const std::string& key : read) EXPECT_TRUE(refused.count(key)) << key << " is written but never read";
}

// Each whole-number field takes the ends of its range and refuses a step beyond either,
// keeping its start value. The navigation fields are left at a consistent room: their
// ranges interlock and are checked by the damaged-record cases.
TEST_F(RecordKeys, EachBoundHoldsOnLoad) {
  const std::set<std::string> navigation = {"lastFrame", "TopCount", "cframe"};
  const MyVar initial;
  for (const int beyond : {0, 1}) {
    for (const bool low : {false, true}) {
      SCOPED_TRACE(std::string(low ? "min" : "max") + (beyond ? " beyond" : ""));
      json record = {{"lastFrame", 4}};
      for (const game::IntField& field : kInts) {
        if (!navigation.count(field.key))
          record[field.key] = low ? static_cast<long>(field.min) - beyond : static_cast<long>(field.max) + beyond;
      }
      const Loaded loaded = loadRecordText(dataDir / (std::to_string(beyond) + std::to_string(low)), record.dump());
      const std::set<std::string> refused = refusedIn(loaded.log);
      for (const game::IntField& field : kInts) {
        if (navigation.count(field.key)) continue;
        const int expected = beyond ? initial.*field.member : (low ? field.min : field.max);
        EXPECT_EQ(loaded.my.*field.member, expected) << field.key;
        EXPECT_EQ(refused.count(field.key), static_cast<std::size_t>(beyond)) << field.key;
      }
    }
  }
}

// A record from before the version loads whole: continuing from it and saving at once
// writes it back unchanged, now with its version. It holds a finished flag for each
// close-up there was then; close-ups added since are noted and saved unfinished.
TEST_F(RecordKeys, ARecordFromBeforeTheVersionLoadsAsItWas) {
  std::ifstream in(unversionedMidGame());
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const json before = json::parse(text);
  ASSERT_FALSE(before.contains(game::kRecordVersionKey));
  const std::size_t flagsThen = before["FrmArr"].size(), flagsNow = MyVar().FrmArr.size();
  const std::string lengthNote = flagsThen == flagsNow ? "" : "FrmArr (" + std::to_string(flagsThen) + " stored, " +
                                                                  std::to_string(flagsNow) + " now)";
  std::filesystem::create_directories(dataDir);
  std::ofstream(recordFile()) << text;
  start();
  toMenu();
  testing::internal::CaptureStderr();
  run("expect loadbtn.visible true\ntap loadbtn\nexpect frame f2\nexpect Down_btn.visible true\n"
      "expect MyVar.TopCount 12\nexpect tmt.timer_txt.text " + before["min"].get<std::string>() + ":" +
      before["sec"].get<std::string>() + "\nbackground\n");
  const std::string log = testing::internal::GetCapturedStderr();
  if (lengthNote.empty()) {
    EXPECT_EQ(log, "") << "nothing in it is refused";
  } else {
    EXPECT_TRUE(std::count(log.begin(), log.end(), '\n') == 1 && log.find(lengthNote) != std::string::npos) << log;
  }

  json expected = before;
  expected[game::kRecordVersionKey] = game::kRecordVersion;
  while (expected["FrmArr"].size() < flagsNow) expected["FrmArr"].push_back("false");
  json after = readRecord(recordFile());
  for (const std::string& key : kHandleKeys) {
    EXPECT_TRUE(after.contains(key)) << key;
    expected.erase(key);  // run-time names: this run's own
    after.erase(key);
  }
  EXPECT_EQ(after, expected) << json::diff(expected, after).dump(1);
}
