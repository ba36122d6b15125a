#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "game_fixture.h"

using game::MyVar;
using nlohmann::json;
using RecordKeys = GameFixture;

namespace {

// Written from the field names themselves, so each key here is its field's own name.
#define FIELD(name) {#name, &MyVar::name}
const std::vector<std::pair<const char*, int MyVar::*>> kInts = {
    FIELD(lastFrame), FIELD(TopCount), FIELD(cframe), FIELD(spoon1Num),
    FIELD(cap1Num), FIELD(stand1Num), FIELD(steel1Num), FIELD(tinctureNum),
    FIELD(wheel1Num), FIELD(book1Num), FIELD(wheeler1Num), FIELD(tape1Num),
    FIELD(keyrodNum), FIELD(hammerNum), FIELD(scissorsNum), FIELD(knifeNum),
    FIELD(hookstickNum), FIELD(card1Num), FIELD(bpmachineNum), FIELD(xray1Num),
    FIELD(weight1Num), FIELD(wire1Num), FIELD(cloth1Num), FIELD(slidesNum),
    FIELD(stethoscopeNum), FIELD(steelrodNum), FIELD(batteryNum), FIELD(brush1Num),
    FIELD(lensboxNum), FIELD(plaster1Num), FIELD(zoomlensNum), FIELD(gasfillerNum),
    FIELD(TubeCount), FIELD(TubeHitCount), FIELD(AppleCount), FIELD(SlidepieceCount),
    FIELD(SlidepieceTakeCount), FIELD(SlidepieceHitCount), FIELD(SlideNewpieceCount), FIELD(SlideNewpieceHitCount),
    FIELD(SlideNewpieceCheckCount), FIELD(SlideNewpieceClueCount), FIELD(TabletCount), FIELD(TabletTakeCount),
    FIELD(TabletHitCount), FIELD(AcidCount), FIELD(AcidTakeCount), FIELD(LensCount),
    FIELD(LensTakeCount), FIELD(LensHitCount), FIELD(PumpCount), FIELD(bgf),
};
const std::vector<std::pair<const char*, bool MyVar::*>> kBools = {
    FIELD(downPressed), FIELD(NameClue1), FIELD(NameClue2), FIELD(NameClue3),
    FIELD(NameClue4), FIELD(NameDone), FIELD(XrayClue1), FIELD(XrayClue2),
    FIELD(XrayDone), FIELD(AcidClue), FIELD(SlideClue), FIELD(SlideDone),
    FIELD(TabletClue), FIELD(TabletDone), FIELD(SymbolClue), FIELD(SymbolDone),
    FIELD(PumpClue), FIELD(PumpDone), FIELD(LightDone), FIELD(stand1_hitted),
    FIELD(stand2_hitted), FIELD(stand3_hitted), FIELD(hammer1_hitted), FIELD(hammer2_hitted),
    FIELD(hammer3_hitted), FIELD(knife1_hitted), FIELD(knife2_hitted), FIELD(wheel1_hitted),
    FIELD(wheeler1_hitted), FIELD(tape1_hitted), FIELD(xray1_hitted), FIELD(weight1_hitted),
    FIELD(hookstick_hitted), FIELD(steel1_hitted), FIELD(steelrod_hitted), FIELD(battery_hitted),
    FIELD(tincture_hitted), FIELD(flask2_hitted), FIELD(spoon1_hitted), FIELD(brush1_hitted),
    FIELD(plaster1_hitted), FIELD(pump1_hitted), FIELD(wire1_hitted), FIELD(zoomlens_hitted),
    FIELD(cloth1_hitted), FIELD(gasfiller_hitted), FIELD(HitClip), FIELD(menu_clicked),
    FIELD(DragClip),
};
const std::vector<std::pair<const char*, bool MyVar::*>> kNeverSaved = {
    FIELD(monopen), FIELD(monVal), FIELD(Hint_clicked), FIELD(yes_Clicked),
    FIELD(no_Clicked), FIELD(screenDismiss),
};
const std::vector<std::pair<const char*, game::FlagArray MyVar::*>> kFlags = {
    FIELD(FrmArr), FIELD(CutterTakeArr), FIELD(CutterHitArr), FIELD(TubeTakeArr),
    FIELD(TubeHitArr), FIELD(InjectionTakeArr), FIELD(InjectionHitArr), FIELD(TeethTakeArr),
    FIELD(ToothHitArr), FIELD(StandHitArr), FIELD(KeyTakeArr), FIELD(KeyHitArr),
    FIELD(HookpieceTakeArr), FIELD(HookpieceHitTakeArr), FIELD(GulcosebottleTakeArr), FIELD(GulcosebottleHitArr),
    FIELD(SlidepieceTakeArr), FIELD(SlidepieceHitArr), FIELD(SlideNewpieceHitArr), FIELD(TabletTakeArr),
    FIELD(TabletHitArr), FIELD(FlaskTakeArr), FIELD(FlaskHitArr), FIELD(HammerHitArr),
    FIELD(KnifeHitArr), FIELD(AcidTakeArr), FIELD(AcidHitArr), FIELD(LidTakeArr),
    FIELD(LensTakeArr), FIELD(LensHitArr), FIELD(AppleTakeArr), FIELD(PumpTakeArr),
    FIELD(GreenbottleTakeArr), FIELD(GreenbottleHitArr), FIELD(LighterTakeArr), FIELD(LighterHitArr),
    FIELD(OpenArr),
};
#undef FIELD

const game::IntField* intField(const std::string& key) {
  for (int i = 0; i < game::kMyVarIntCount; ++i)
    if (key == game::kMyVarInts[i].key) return &game::kMyVarInts[i];
  return nullptr;
}

json readRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

}  // namespace

// Every number and flag gets a value other than its start value, distinct from its
// neighbours where its range allows; a save and a load must bring each back to the field of
// the key's own name.
TEST_F(RecordKeys, EveryKeyIsBoundToTheFieldOfItsName) {
  ASSERT_EQ(kInts.size(), static_cast<size_t>(game::kMyVarIntCount));
  ASSERT_EQ(kBools.size(), static_cast<size_t>(game::kMyVarBoolCount));
  ASSERT_EQ(kFlags.size(), static_cast<size_t>(game::kMyVarFlagCount));
  newGame();
  MyVar& my = ads().my;
  const MyVar initial;
  MyVar wanted;
  for (size_t i = 0; i < kInts.size(); ++i) {
    const auto& [key, member] = kInts[i];
    const game::IntField* range = intField(key);
    ASSERT_NE(range, nullptr) << key << " is not saved";
    const long span = std::min(static_cast<long>(range->max) - range->min, 1000L);
    if (span == 0) {  // a field play never changes: its one value is all a record may hold
      wanted.*member = range->min;
      continue;
    }
    int value = range->min + 1 + static_cast<int>(static_cast<long>(i) % span);
    if (value == initial.*member) value = value < range->max ? value + 1 : range->min;
    wanted.*member = value;
  }
  // A close-up open in f1, consistent so that the load keeps it.
  wanted.lastFrame = wanted.cframe = 5;
  wanted.TopCount = 7;
  for (const auto& [key, member] : kBools) wanted.*member = !(initial.*member);
  for (size_t i = 0; i < kFlags.size(); ++i) {
    game::FlagArray& flags = wanted.*(kFlags[i].second);
    flags.set(1 + static_cast<int>(i) % (flags.size() - 1), true);
  }
  for (const auto& [key, member] : kNeverSaved) wanted.*member = !(initial.*member);
  my = wanted;
  game::PlayFields& f = ads().f;
  f.timerunss = 123;
  f.min = "02";
  f.sec = "03";
  f.score = 861;
  f.timeCnt = 42.5;
  f.gameStatus = true;
  f.array = {5, 9, 12};
  f.ans = 9;
  ads().save.saveFun();

  const json r = readRecord(recordFile());
  for (const auto& [key, member] : kInts) EXPECT_EQ(r.value(key, json()), wanted.*member) << key;
  for (const auto& [key, member] : kBools) EXPECT_EQ(r.value(key, json()), wanted.*member) << key;
  for (const auto& [key, member] : kFlags) EXPECT_EQ(r.value(key, json()), (wanted.*member).toJson()) << key;
  for (const auto& [key, member] : kNeverSaved) EXPECT_FALSE(r.contains(key)) << key;
  EXPECT_EQ(r["array"], json::array({5, 9, 12}));

  start();
  session->runtime.run([&] { ads().save.loadFun(); });
  const MyVar& loaded = ads().my;
  for (const auto& [key, member] : kInts) EXPECT_EQ(loaded.*member, wanted.*member) << key;
  for (const auto& [key, member] : kBools) EXPECT_EQ(loaded.*member, wanted.*member) << key;
  for (const auto& [key, member] : kFlags) EXPECT_EQ((loaded.*member).toJson(), (wanted.*member).toJson()) << key;
  for (const auto& [key, member] : kNeverSaved) EXPECT_EQ(loaded.*member, initial.*member) << key;
  EXPECT_EQ(loaded.panelFrame, 1);
  const game::PlayFields& g = ads().f;
  EXPECT_EQ(g.timerunss, 123);
  EXPECT_EQ(g.min, "02");
  EXPECT_EQ(g.sec, "03");
  EXPECT_EQ(g.score, 861);
  EXPECT_EQ(g.timeCnt, 42.5);
  EXPECT_TRUE(g.gameStatus);
  EXPECT_EQ(g.array, (std::vector<int>{5, 9, 12}));
  EXPECT_EQ(g.ans, 9);
}
