#include <gtest/gtest.h>

#include "room_fixture.h"

namespace {

class RoomF2 : public RoomFixture {
 protected:
  void enterWith(const Flags& flags) override { newGameIn("f2", flags); }
};

class RoomF2Restore : public RoomF2, public ::testing::WithParamInterface<Restore> {};

// What each close-up shows when it is built from flags alone: the room look on entry and the
// stage on opening.
const Restore kRestores[] = {
    {"HammerUsedHookPieceStillThere",
     [](game::MyVar& m) { m.HammerHitArr.set(1, true); m.hammer1_hitted = true; m.FrmArr.set(11, true); },
     "expect Clip3.mv11.label a4\nexpect Clip3.mv11.hookpiece1.visible true\n"},
    {"HammerUsedHookPieceTaken",
     [](game::MyVar& m) {
       m.HammerHitArr.set(1, true);
       m.hammer1_hitted = true;
       m.FrmArr.set(11, true);
       m.HookpieceTakeArr.set(1, true);
     },
     "expect Clip3.mv11.label a4\nexpect Clip3.mv11.hookpiece1.visible false\n"},
    {"FilmOnTheLightBox", [](game::MyVar& m) { m.xray1_hitted = true; },
     "expect Clip3.mv12.box.visible true\ntap Clip3.mv12\nexpect Clip3.mv12.content.label a3\n"
     "expect MyVar.XrayClue1 true\n"},
    {"NothingOnTheLightBox", {},
     "expect Clip3.mv12.box.visible false\ntap Clip3.mv12\nexpect Clip3.mv12.content.frame 1\n"
     "expect MyVar.XrayClue1 false\n"},
    {"LampLitNoTincture", [](game::MyVar& m) { m.battery_hitted = m.LightDone = true; },
     "expect Clip3.mv13.box.frame 1\nexpect Clip3.mv13.box.lg.visible true\nexpect Clip3.mv13.box.tc.visible true\n"
     "tap Clip3.mv13\nexpect Clip3.mv13.content.label a3\nexpect Clip3.mv13.content.door1.visible false\n"
     "expect Clip3.mv13.content.mg.visible false\n"},
    {"TinctureOnly", [](game::MyVar& m) { m.tincture_hitted = true; },
     "expect Clip3.mv13.box.lg.visible false\nexpect Clip3.mv13.box.tc.visible false\ntap Clip3.mv13\n"
     "expect Clip3.mv13.content.frame 1\nexpect Clip3.mv13.content.tincturePlace.label a3\n"},
    {"LampLitAndTinctureApplied",
     [](game::MyVar& m) { m.battery_hitted = m.LightDone = m.tincture_hitted = true; },
     "expect Clip3.mv13.box.frame 2\ntap Clip3.mv13\nexpect Clip3.mv13.content.label a3\n"
     "expect Clip3.mv13.content.door1.visible true\nexpect MyVar.SymbolClue false\n"},
    {"BatteryPlacedButTheLampNotYetLit", [](game::MyVar& m) { m.battery_hitted = true; },
     "tap Clip3.mv13\nwait 1000\nexpect Clip3.mv13.content.label a3\nexpect MyVar.LightDone true\n"},
    {"DoorUnlocked", [](game::MyVar& m) { m.KeyHitArr.set(1, true); m.FrmArr.set(14, true); },
     "expect Clip3.mv14.label a4\nexpect Clip3.mv14.door1.visible true\n"},
    {"WeightPlaced", [](game::MyVar& m) { m.weight1_hitted = true; },
     "expect Clip3.mv15.box.visible true\ntap Clip3.mv15\nexpect Clip3.mv15.content.label a3\n"
     "expect MyVar.NameClue3 true\n"},
    {"StandPlacedInjectionTaken",
     [](game::MyVar& m) { m.StandHitArr.set(2, true); m.stand2_hitted = true; m.InjectionTakeArr.set(1, true); },
     "expect Clip3.mv16.box.frame 2\nexpect Clip3.mv16.box.injection1.visible false\n"
     "expect Clip3.mv16.box.tube1.visible true\ntap Clip3.mv16\nexpect Clip3.mv16.content.label a3\n"
     "expect Clip3.mv16.content.injection1.visible false\nexpect Clip3.mv16.content.tube1.visible true\n"},
    {"CabinetOpened", [](game::MyVar& m) { m.TabletDone = true; },
     "expect Clip3.mv17.box.frame 2\nexpect Clip3.mv17.box.stethoscope.visible true\ntap Clip3.mv17\n"
     "expect Clip3.mv17.content.frame 10\nexpect Clip3.mv17.content.stethoscope.visible true\n"},
    {"KnifeTaken", [](game::MyVar& m) { m.knifeNum = 1; },
     "expect Clip3.mv18.knife.visible false\ntap Clip3.mv18\nexpect Clip3.mv18.content.knife.visible false\n"},
    {"SpoonTaken", [](game::MyVar& m) { m.spoon1Num = 1; }, "expect Clip3.spoon1.visible false\n"},
};

TEST_P(RoomF2Restore, Restores) { expectRestored(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stages, RoomF2Restore, ::testing::ValuesIn(kRestores), restoreName);

// Every item slot of the room: a wrong item or none changes no flag and keeps the selection;
// the right one is used, consumed (or handed back) and the stage after it shows.
TEST_F(RoomF2, ItemSlotsTakeOnlyTheirItem) {
  struct Case {
    int closeUp;
    std::string before;  // taps that show the slot
    std::string slot;
    int item;
    bool handedBack;
    std::string after;  // what the use leaves
  };
  const std::vector<Case> cases = {
      {11, "", "Clip3.mv11.box1", 18, true, "expect MyVar.HammerHitArr[1] true\nexpect Clip3.mv11.label a4\n"},
      {12, "", "Clip3.mv12.content.box1", 27, false,
       "expect MyVar.xray1_hitted true\nexpect Clip3.mv12.content.label a3\nexpect MyVar.XrayClue1 true\n"},
      {13, "tap Clip3.mv13.content.batteryBox.door1\n", "Clip3.mv13.content.batteryBox.box1", 44, false,
       "expect MyVar.battery_hitted true\nexpect MyVar.LightDone true\nexpect Clip3.mv13.content.label a3\n"},
      {13, "", "Clip3.mv13.content.tincturePlace.box1", 7, false,
       "expect MyVar.tincture_hitted true\nexpect Clip3.mv13.content.tincturePlace.label a3\n"},
      {14, "", "Clip3.mv14.box1", 11, false, "expect MyVar.KeyHitArr[1] true\nexpect Clip3.mv14.label a4\n"},
      {15, "", "Clip3.mv15.content.box1", 28, false,
       "expect MyVar.weight1_hitted true\nexpect Clip3.mv15.content.label a3\nexpect MyVar.NameClue3 true\n"},
      {16, "", "Clip3.mv16.content.box1", 3, true,
       "expect MyVar.StandHitArr[2] true\nexpect Clip3.mv16.content.label a3\n"},
  };
  constexpr int kWrong = item::Spoon;  // no use in this room
  for (const Case& c : cases) {
    SCOPED_TRACE("mv" + std::to_string(c.closeUp) + " item " + std::to_string(c.item));
    enterWith({});
    give(kWrong);
    give(c.item);
    run("tap Clip3.mv" + std::to_string(c.closeUp) + "\n" + c.before);
    const nlohmann::json before = app::stateDump(ads())["MyVar"];
    run("tap " + md(kWrong) + "\ntap " + c.slot + "\nexpect " + md(kWrong) + ".frame 2\n");
    run("tap " + md(kWrong) + "\ntap " + c.slot + "\n");
    EXPECT_TRUE(carried(kWrong) && carried(c.item));
    EXPECT_EQ(app::stateDump(ads())["MyVar"], before);
    EXPECT_TRUE(ads().inputEnabled());
    run("tap " + md(c.item) + "\ntap " + c.slot + "\nwait 2500\n" + c.after);
    EXPECT_EQ(carried(c.item), c.handedBack);
    EXPECT_TRUE(carried(kWrong));
    EXPECT_TRUE(ads().inputEnabled());
  }
}

// The hammer and the stand come back after each use but their last. With nothing to hand
// back, whether it was the last use or the use was already handed over (a record written
// half-way), the stage after the use still gives input back.
TEST_F(RoomF2, NoHandBackStillReleasesInput) {
  struct Case {
    const char* name;
    int closeUp;
    std::string slot;
    int item;
    Flags flags;
  };
  const std::vector<Case> cases = {
      {"hammer's last use", 11, "Clip3.mv11.box1", 18,
       [](game::MyVar& m) { m.HammerHitArr.set(2, true); m.HammerHitArr.set(3, true); }},
      {"hammer use already handed over", 11, "Clip3.mv11.box1", 18, [](game::MyVar& m) { m.hammer1_hitted = true; }},
      {"stand's last placing", 16, "Clip3.mv16.content.box1", 3,
       [](game::MyVar& m) { m.StandHitArr.set(1, true); m.StandHitArr.set(3, true); }},
      {"stand placing already handed over", 16, "Clip3.mv16.content.box1", 3,
       [](game::MyVar& m) { m.stand2_hitted = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterWith(c.flags);
    give(c.item);
    run("tap Clip3.mv" + std::to_string(c.closeUp) + "\ntap " + md(c.item) + "\ntap " + c.slot + "\n");
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 2500\n");
    EXPECT_FALSE(carried(c.item));
    EXPECT_TRUE(ads().inputEnabled());
  }
}

// The hammer breaks the glass and the close-up closes itself: the room arrows come back, the
// broken box with the hook piece stays in the room view, and the rest of the room is live.
TEST_F(RoomF2, BreakGlassClosesItselfAndLeavesTheHookInTheRoom) {
  enterWith({});
  give(item::Hammer);
  run("tap Clip3.mv11\ntap " + md(item::Hammer) + "\ntap Clip3.mv11.box1\n"
      "expect MyVar.downPressed false\nexpect MyVar.FrmArr[11] true\nwait 2500\n"
      "expect Clip3.mv11.label a4\nexpect Left_btn.visible true\nexpect Right_btn.visible true\n"
      "expect Down_btn.visible false\n");
  EXPECT_TRUE(carried(item::Hammer));
  run("tap Clip3.mv11.hookpiece1\n" + settle() + "expect MyVar.HookpieceTakeArr[1] true\n"
      "expect Clip3.mv11.hookpiece1.visible false\n");
  EXPECT_TRUE(carried(item::HookPiece1));
  run("tap Clip3.mv12\nexpect MyVar.TopCount 12\ntap Down_btn\n");
  run("tap Right_btn\ntap Left_btn\nexpect frame f2\nexpect Clip3.mv11.label a4\n"
      "expect Clip3.mv11.hookpiece1.visible false\n");
}

// The key opens the door; the open door stays in the room and leads to "f4" each time, and
// the way back from "f4" finds it open.
TEST_F(RoomF2, OpenDoorLeadsToTheNextRoomEveryTime) {
  enterWith({});
  give(item::Key1);
  run("tap Clip3.mv14\ntap " + md(item::Key1) + "\ntap Clip3.mv14.box1\nexpect MyVar.TopCount 0\nwait 1500\n"
      "expect Clip3.mv14.label a4\nexpect Right_btn.visible true\nexpect Down_btn.visible false\n");
  EXPECT_FALSE(carried(item::Key1));
  for (int visit = 0; visit < 2; ++visit) {
    sound->calls.clear();
    run("tap Clip3.mv14.door1\nexpect frame f4\n");
    EXPECT_EQ(sound->calls.size(), 1u);
    EXPECT_EQ(sound->calls.empty() ? "" : sound->calls.front().name, "Button");
    run("tap Right_btn\nexpect frame f2\nexpect Clip3.mv14.label a4\n");
  }
  // With the door open, the room's other close-ups still open.
  run("tap Clip3.mv15\nexpect MyVar.TopCount 15\n");
}

// An open close-up covers its room: the open door beneath it cannot be reached, neither in
// play nor in a game continued with that close-up open.
TEST_F(RoomF2, OpenDoorIsOutOfReachWhileAnotherCloseUpIsOpen) {
  enterWith([](game::MyVar& m) {
    m.KeyHitArr.set(1, true);
    m.FrmArr.set(14, true);
  });
  const platform::Point door = platform::findByPath(ads(), "Clip3.mv14.door1")->boundsIn(nullptr).centre();
  const std::string tapDoor = "tapxy " + std::to_string(door.x) + " " + std::to_string(door.y) + "\n";
  // Whatever the close-up's art covers: with its pictures hidden, only the cover keeps the
  // door out of reach.
  for (int closeUp : {12, 17}) {
    const std::string spot = "Clip3.mv" + std::to_string(closeUp);
    run("tap " + spot + "\n");
    for (const auto& part : platform::findByPath(ads(), spot)->children()) part->visible = false;
    run(tapDoor + "expect frame f2\nexpect MyVar.TopCount " + std::to_string(closeUp) + "\ntap Down_btn\n");
  }
  run("tap Clip3.mv12\nbackground\nquit\n");
  start();
  toMenu();
  run("tap loadbtn\nexpect frame f2\nexpect Clip3.mv12.frame 2\n");
  for (const auto& part : platform::findByPath(ads(), "Clip3.mv12")->children()) part->visible = false;
  run(tapDoor + "expect frame f2\nexpect MyVar.TopCount 12\ntap Down_btn\n" + tapDoor + "expect frame f4\n");
}

// The battery and the tincture in either order: the hatch shows only once both are there,
// and behind it the symbol clue is seen.
TEST_F(RoomF2, LampRevealsTheHatchOnlyWithLightAndTincture) {
  const std::string battery = "tap Clip3.mv13.content.batteryBox.door1\ntap " + md(item::Battery) +
                              "\ntap Clip3.mv13.content.batteryBox.box1\n";
  const std::string tincture = "tap " + md(item::Tincture) + "\ntap Clip3.mv13.content.tincturePlace.box1\n";

  // Battery first: the lamp lights at once, input held until the light is on.
  enterWith({});
  give(item::Battery);
  give(item::Tincture);
  run("tap Clip3.mv13\n" + battery + "wait 490\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 20\nexpect Clip3.mv13.content.frame 2\nexpect MyVar.LightDone true\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 1000\nexpect Clip3.mv13.content.label a3\nexpect Clip3.mv13.content.door1.visible false\n");
  EXPECT_TRUE(ads().inputEnabled());
  run(tincture + "wait 1500\nexpect Clip3.mv13.content.door1.visible true\nexpect MyVar.SymbolClue false\n"
      "tap Clip3.mv13.content.door1\nexpect Clip3.mv13.content.label a4\nexpect MyVar.SymbolClue true\n"
      "tap Down_btn\nexpect Clip3.mv13.box.frame 2\n");

  // Tincture first: nothing is revealed until the battery lights the lamp.
  enterWith({});
  give(item::Battery);
  give(item::Tincture);
  run("tap Clip3.mv13\n" + tincture + "wait 1500\nexpect Clip3.mv13.content.frame 1\n"
      "expect Clip3.mv13.content.tincturePlace.label a3\nexpect MyVar.LightDone false\n"
      "tap Down_btn\nexpect Clip3.mv13.box.tc.visible false\nexpect Clip3.mv13.box.lg.visible false\n"
      "tap Clip3.mv13\n" + battery + "wait 1500\nexpect Clip3.mv13.content.label a3\n"
      "expect Clip3.mv13.content.door1.visible true\n");
  EXPECT_TRUE(ads().inputEnabled());
}

// The stand opens the case: the injection and a tube to take. The tube joins the tubes
// already carried as one counted item; the second of the two taken finishes the close-up.
TEST_F(RoomF2, StandPlaceGivesTheInjectionAndACountedTube) {
  struct Case {
    const char* name;
    int tubesCarried;
    std::string count;
  };
  const std::vector<Case> cases = {{"no tube carried", 0, "1"}, {"one tube carried", 1, "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterWith({});
    for (int t = 0; t < c.tubesCarried; ++t) givePiece(game::Counted::Tube);
    give(item::Stand);
    run("tap Clip3.mv16\ntap " + md(item::Stand) + "\ntap Clip3.mv16.content.box1\nwait 2000\n"
        "tap Clip3.mv16.content.tube1\n" + settle() +
        "expect MyVar.TubeTakeArr[1] true\nexpect MyVar.FrmArr[16] false\n"
        "expect " + md(item::Tube) + ".txt.stext.text " + c.count + "\n"
        "tap Clip3.mv16.content.injection1\n" + settle() + "expect MyVar.InjectionTakeArr[1] true\n"
        "expect MyVar.FrmArr[16] true\n");
    EXPECT_EQ(carried(item::Tube), 1);
    EXPECT_TRUE(carried(item::Injection));
    run("tap Down_btn\nexpect Clip3.mv16.box.frame 2\nexpect Clip3.mv16.box.injection1.visible false\n"
        "expect Clip3.mv16.box.tube1.visible false\n");
  }
}

// The cabinet's dials stand on orange, blue, green (frames 3, 2, 6); they open the lock only
// once the tablet colours have been seen, on the completing click, and finish the tablets'
// close-up in room "f1".
TEST_F(RoomF2, CabinetOpensOnTheTabletColoursOnceTheyHaveBeenSeen) {
  enterWith({});
  const std::string setDials = taps("Clip3.mv17.content.d1", 2) + taps("Clip3.mv17.content.d2", 1) +
                               taps("Clip3.mv17.content.d3", 5);
  run("tap Clip3.mv17\ntap Clip3.mv17.content.door1\n" + setDials +
      "expect Clip3.mv17.content.d3.frame 6\nwait 1500\nexpect Clip3.mv17.content.label a2\n"
      "expect MyVar.TabletDone false\ntap Down_btn\ntap Clip3.mv17\nexpect Clip3.mv17.content.frame 1\n");
  ads().my.TabletClue = true;
  run("tap Clip3.mv17.content.door1\n" + taps("Clip3.mv17.content.d1", 2) + taps("Clip3.mv17.content.d3", 5) +
      "expect MyVar.TabletDone false\ntap Clip3.mv17.content.d2\nexpect MyVar.TabletDone true\n"
      "expect MyVar.FrmArr[7] true\nwait 1500\nexpect Clip3.mv17.content.frame 10\n"
      "tap Clip3.mv17.content.stethoscope\n" + settle() +
      "expect MyVar.stethoscopeNum 1\nexpect MyVar.FrmArr[17] true\n"
      "tap Down_btn\nexpect Clip3.mv17.box.frame 2\nexpect Clip3.mv17.box.stethoscope.visible false\n"
      "tap Left_btn\nexpect frame f1\ntap Clip2.mv7\nexpect MyVar.TopCount 0\n");
  EXPECT_TRUE(carried(item::Stethoscope));
}

// The loose spoon and the knife in the kidney dish.
TEST_F(RoomF2, LooseItemsAreTakenOnce) {
  enterWith({});
  run("tap Clip3.spoon1\n" + settle() + "expect MyVar.spoon1Num 1\nexpect Clip3.spoon1.visible false\n"
      "tap Clip3.mv18\ntap Clip3.mv18.content.knife\n" + settle() + "expect MyVar.knifeNum 1\n"
      "expect MyVar.FrmArr[18] true\ntap Down_btn\nexpect Clip3.mv18.knife.visible false\n");
  EXPECT_TRUE(carried(item::Spoon) && carried(item::Knife));
}

}  // namespace
