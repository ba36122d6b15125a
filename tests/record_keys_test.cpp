#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "game/shell/saved_game.h"
#include "game/shell/saved_game_versions.h"
#include "game_fixture.h"

using game::MyVar;
using nlohmann::json;
using RecordKeys = GameFixture;

namespace {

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
  for (int i = 0; i < game::kMyVarIntCount; ++i) {
    const game::IntField& field = game::kMyVarInts[i];
    if (field.min == field.max) continue;  // play never changes it: its one value is all a record may hold
    wanted.*field.member = initial.*field.member == field.max ? field.max - 1 : field.max;
  }
  // A close-up open in f1, consistent so that the load keeps it.
  wanted.lastFrame = wanted.cframe = 5;
  wanted.TopCount = 7;
  for (int i = 0; i < game::kMyVarBoolCount; ++i) wanted.*game::kMyVarBools[i].member = !(initial.*game::kMyVarBools[i].member);
  for (int i = 0; i < game::kMyVarSessionBoolCount; ++i) wanted.*game::kMyVarSessionBools[i].member = true;
  for (int i = 0; i < game::kMyVarFlagCount; ++i) {
    game::FlagArray& flags = wanted.*game::kMyVarFlags[i].member;
    flags.set(1 + i % (flags.size() - 1), true);
  }
  ads().my = wanted;
  ads().f.array = {5, 9, 12};
  ads().save.saveFun();

  const json r = readRecord(recordFile());
  for (int i = 0; i < game::kMyVarIntCount; ++i)
    EXPECT_EQ(r.value(game::kMyVarInts[i].key, json()), wanted.*game::kMyVarInts[i].member) << game::kMyVarInts[i].key;
  for (int i = 0; i < game::kMyVarNumberCount; ++i)
    EXPECT_EQ(r.value(game::kMyVarNumbers[i].key, json()), wanted.*game::kMyVarNumbers[i].member)
        << game::kMyVarNumbers[i].key;
  for (int i = 0; i < game::kMyVarBoolCount; ++i)
    EXPECT_EQ(r.value(game::kMyVarBools[i].key, json()), wanted.*game::kMyVarBools[i].member) << game::kMyVarBools[i].key;
  for (int i = 0; i < game::kMyVarFlagCount; ++i)
    EXPECT_EQ(r.value(game::kMyVarFlags[i].key, json()), (wanted.*game::kMyVarFlags[i].member).toJson())
        << game::kMyVarFlags[i].key;
  for (int i = 0; i < game::kMyVarListCount; ++i)
    EXPECT_EQ(r.value(game::kMyVarLists[i].key, json()), (wanted.*game::kMyVarLists[i].member).toJson())
        << game::kMyVarLists[i].key;
  for (int i = 0; i < game::kMyVarSessionBoolCount; ++i) EXPECT_FALSE(r.contains(game::kMyVarSessionBools[i].key));
  EXPECT_EQ(r[game::kRecordVersionKey], game::kRecordVersion);

  start();
  session->runtime.run([&] { ads().save.loadFun(); });
  const MyVar& loaded = ads().my;
  for (int i = 0; i < game::kMyVarIntCount; ++i)
    EXPECT_EQ(loaded.*game::kMyVarInts[i].member, wanted.*game::kMyVarInts[i].member) << game::kMyVarInts[i].key;
  for (int i = 0; i < game::kMyVarBoolCount; ++i)
    EXPECT_EQ(loaded.*game::kMyVarBools[i].member, wanted.*game::kMyVarBools[i].member) << game::kMyVarBools[i].key;
  for (int i = 0; i < game::kMyVarFlagCount; ++i)
    EXPECT_EQ((loaded.*game::kMyVarFlags[i].member).toJson(), (wanted.*game::kMyVarFlags[i].member).toJson())
        << game::kMyVarFlags[i].key;
  for (int i = 0; i < game::kMyVarSessionBoolCount; ++i)
    EXPECT_FALSE(loaded.*game::kMyVarSessionBools[i].member) << game::kMyVarSessionBools[i].key;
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
      for (int i = 0; i < game::kMyVarIntCount; ++i) {
        const game::IntField& field = game::kMyVarInts[i];
        if (!navigation.count(field.key))
          record[field.key] = low ? static_cast<long>(field.min) - beyond : static_cast<long>(field.max) + beyond;
      }
      const Loaded loaded = loadRecordText(dataDir / (std::to_string(beyond) + std::to_string(low)), record.dump());
      const std::set<std::string> refused = refusedIn(loaded.log);
      for (int i = 0; i < game::kMyVarIntCount; ++i) {
        const game::IntField& field = game::kMyVarInts[i];
        if (navigation.count(field.key)) continue;
        const int expected = beyond ? initial.*field.member : (low ? field.min : field.max);
        EXPECT_EQ(loaded.my.*field.member, expected) << field.key;
        EXPECT_EQ(refused.count(field.key), static_cast<std::size_t>(beyond)) << field.key;
      }
    }
  }
}

// A record from before the version loads whole: continuing from it and saving at once
// writes it back unchanged, now with its version.
TEST_F(RecordKeys, ARecordFromBeforeTheVersionLoadsAsItWas) {
  std::ifstream in(unversionedMidGame());
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const json before = json::parse(text);
  ASSERT_FALSE(before.contains(game::kRecordVersionKey));
  std::filesystem::create_directories(dataDir);
  std::ofstream(recordFile()) << text;
  start();
  toMenu();
  testing::internal::CaptureStderr();
  run("expect loadbtn.visible true\ntap loadbtn\nexpect frame f2\nexpect Down_btn.visible true\n"
      "expect MyVar.TopCount 12\nexpect tmt.timer_txt.text " + before["min"].get<std::string>() + ":" +
      before["sec"].get<std::string>() + "\nbackground\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing in it is refused";

  json expected = before;
  expected[game::kRecordVersionKey] = game::kRecordVersion;
  json after = readRecord(recordFile());
  for (const std::string& key : kHandleKeys) {
    EXPECT_TRUE(after.contains(key)) << key;
    expected.erase(key);  // run-time names: this run's own
    after.erase(key);
  }
  EXPECT_EQ(after, expected) << json::diff(expected, after).dump(1);
}
