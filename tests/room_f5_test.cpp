#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "room_fixture.h"

// Room "f5": its loose objects, the taped note, the letter lock, the three tools handed back,
// the bottle warmer's three steps and the two close-ups with two pickups each.
class RoomF5 : public RoomFixture {
 protected:
  void enterF5() {
    newGame();
    run("tap Right_btn\ntap Right_btn\ntap Right_btn\ntap Right_btn\nexpect frame f5\n");
  }
  void enterWith(const Flags& flags) override {
    enterF5();
    if (flags) flags(my());
    reenter();
  }
  // Selects item N in the bar and taps `target` with it.
  void use(int item, const std::string& target) {
    select(item);
    run("tap " + target + "\n");
  }
  // Taps dial k of the letter lock until it stands on `frame` (dials start on 1).
  void setDial(int k, int frame) {
    for (int f = 1; f < frame; ++f) run("tap Clip6.mv31.content.d" + std::to_string(k) + "\n");
  }
};

class RoomF5Restore : public RoomF5, public ::testing::WithParamInterface<Restore> {};

// Every close-up and the room itself show, when built, the stage their flags call for.
const Restore kRestores[] = {
    {"NothingDoneYet", [](game::MyVar&) {},
     "expect Clip6.cap1.visible true\nexpect Clip6.mv31.box.frame 1\nexpect Clip6.mv32.wheel1.visible false\n"
     "expect Clip6.mv34.box.frame 1\nexpect Clip6.mv35.box.frame 1\ntap Clip6.mv34\n"
     "expect Clip6.mv34.content.frame 1\nexpect Clip6.mv34.content.box1.visible true\n"},
    {"AllFiveLooseObjectsTaken",
     [](game::MyVar& m) {
       m.cap1Num = m.stand1Num = m.steel1Num = 1;
       m.CutterTakeArr.set(1, true);
       m.GulcosebottleTakeArr.set(1, true);
     },
     "expect Clip6.cap1.visible false\nexpect Clip6.stand1.visible false\nexpect Clip6.steel1.visible false\n"
     "expect Clip6.cutter1.visible false\nexpect Clip6.gulcosebottle1.visible false\n"},
    {"NoteTaped", [](game::MyVar& m) { m.tape1_hitted = true; },
     "tap Clip6.mv30\nexpect Clip6.mv30.content.label a2\nexpect MyVar.NameClue2 true\n"},
    {"LetterLockOpenLighterStillInside", [](game::MyVar& m) { m.XrayDone = true; },
     "expect Clip6.mv31.box.frame 2\nexpect Clip6.mv31.box.lighter1.visible true\ntap Clip6.mv31\n"
     "expect Clip6.mv31.content.label a4\nexpect Clip6.mv31.content.lighter1.visible true\n"},
    {"StandUsedWheelOnTheFloor",
     [](game::MyVar& m) {
       m.StandHitArr.set(1, true);
       m.stand1_hitted = true;
     },
     "expect Clip6.mv32.wheel1.visible true\ntap Clip6.mv32\nexpect Clip6.mv32.content.label a3\n"
     "expect Clip6.mv32.content.wheel1.visible true\n"},
    {"DentureTaken", [](game::MyVar& m) { m.TeethTakeArr.set(2, true); },
     "expect Clip6.mv33.teeth2.visible false\nexpect Clip6.mv33.injection2.visible true\ntap Clip6.mv33\n"
     "expect Clip6.mv33.content.teeth2.visible false\nexpect Clip6.mv33.content.injection2.visible true\n"},
    {"WrapCut",
     [](game::MyVar& m) {
       m.KnifeHitArr.set(2, true);
       m.knife2_hitted = true;
     },
     "expect Clip6.mv34.box.frame 2\ntap Clip6.mv34\nexpect Clip6.mv34.content.label a3\n"
     "expect Clip6.mv34.content.box2.visible true\n"},
    {"BottleInTheCradle",
     [](game::MyVar& m) {
       m.KnifeHitArr.set(2, true);
       m.knife2_hitted = true;
       m.GreenbottleHitArr.set(1, true);
     },
     "expect Clip6.mv34.box.frame 3\ntap Clip6.mv34\nexpect Clip6.mv34.content.label a4\n"
     "expect Clip6.mv34.content.box3.visible true\n"},
    {"WarmerPowered",
     [](game::MyVar& m) {
       m.KnifeHitArr.set(2, true);
       m.knife2_hitted = true;
       m.GreenbottleHitArr.set(1, true);
       m.wire1_hitted = true;
     },
     "expect Clip6.mv34.box.frame 4\nexpect Clip6.mv34.box.greenbottle2.visible true\ntap Clip6.mv34\n"
     "expect Clip6.mv34.content.label a6\nexpect Clip6.mv34.content.greenbottle2.visible true\n"
     "expect Clip6.mv34.content.gb2.visible true\n"},
    {"WarmBottleTaken",
     [](game::MyVar& m) {
       m.KnifeHitArr.set(2, true);
       m.knife2_hitted = true;
       m.GreenbottleHitArr.set(1, true);
       m.wire1_hitted = true;
       m.GreenbottleTakeArr.set(2, true);
     },
     "expect Clip6.mv34.box.frame 4\nexpect Clip6.mv34.box.greenbottle2.visible false\n"
     "expect Clip6.mv34.box.gb1.visible false\n"},
    {"BoardsSmashedCardTaken",
     [](game::MyVar& m) {
       m.HammerHitArr.set(2, true);
       m.hammer2_hitted = true;
       m.card1Num = 1;
     },
     "expect Clip6.mv35.box.frame 2\nexpect Clip6.mv35.box.card1.visible false\n"
     "expect Clip6.mv35.box.bpmachine.visible true\ntap Clip6.mv35\nexpect Clip6.mv35.content.label a3\n"
     "expect Clip6.mv35.content.card1.visible false\nexpect Clip6.mv35.content.bpmachine.visible true\n"},
};

TEST_P(RoomF5Restore, Restores) { expectRestored(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stages, RoomF5Restore, ::testing::ValuesIn(kRestores), restoreName);

// One slot per item use: a wrong item or none changes nothing and keeps the selection; the
// right one records the use, takes the item from the bar and moves the stage on.
TEST_F(RoomF5, ItemSlotsTakeOnlyTheirItem) {
  const auto wrapCut = [](game::MyVar& m) {
    m.KnifeHitArr.set(2, true);
    m.knife2_hitted = true;
  };
  const SlotUse uses[] = {
      {"tape on the torn note", [](game::MyVar&) {}, "Clip6.mv30", "Clip6.mv30.content.box1", item::Tape, item::Stand,
       [](const game::MyVar& m) { return m.tape1_hitted && m.NameClue2; }, "expect Clip6.mv30.content.label a2\n"},
      {"stand up to the cabinet top", [](game::MyVar&) {}, "Clip6.mv32", "Clip6.mv32.content.box1", item::Stand,
       item::Knife, [](const game::MyVar& m) { return m.StandHitArr.isTrue(1); },
       "expect Clip6.mv32.content.label a3\n"},
      {"knife through the wrap", [](game::MyVar&) {}, "Clip6.mv34", "Clip6.mv34.content.box1", item::Knife,
       item::GreenBottle1, [](const game::MyVar& m) { return m.KnifeHitArr.isTrue(2); },
       "expect Clip6.mv34.content.label a3\n"},
      {"green bottle 1 in the cradle", wrapCut, "Clip6.mv34", "Clip6.mv34.content.box2", item::GreenBottle1, item::Wire,
       [](const game::MyVar& m) { return m.GreenbottleHitArr.isTrue(1); }, "expect Clip6.mv34.content.label a4\n"},
      {"wire into the port",
       [&](game::MyVar& m) {
         wrapCut(m);
         m.GreenbottleHitArr.set(1, true);
       },
       "Clip6.mv34", "Clip6.mv34.content.box3", item::Wire, item::GreenBottle1,
       [](const game::MyVar& m) { return m.wire1_hitted; },
       "expect Clip6.mv34.content.label a6\nexpect Clip6.mv34.content.greenbottle2.visible true\n"},
      {"hammer on the boards", [](game::MyVar&) {}, "Clip6.mv35", "Clip6.mv35.content.box1", item::Hammer, item::Knife,
       [](const game::MyVar& m) { return m.HammerHitArr.isTrue(2); }, "expect Clip6.mv35.content.label a3\n"},
  };
  for (const SlotUse& use : uses) expectSlotTakesOnlyItsItem(use);
}

// The stand, the knife and the hammer come back into the bar after their use here while they
// have uses left elsewhere, and are gone after their last; input is free again either way.
// A game cut off in the middle of the animation gives the tool back on the next opening,
// exactly once.
TEST_F(RoomF5, ToolsComeBackOnceUnlessThisWasTheirLastUse) {
  struct Tool {
    const char* what;
    int item;
    const char* open;
    const char* slot;
    game::FlagArray game::MyVar::*uses;
    int use, count;
    bool game::MyVar::*handled;
  };
  const Tool tools[] = {
      {"stand", 3, "Clip6.mv32", "Clip6.mv32.content.box1", &game::MyVar::StandHitArr, 1, 3,
       &game::MyVar::stand1_hitted},
      {"knife", 21, "Clip6.mv34", "Clip6.mv34.content.box1", &game::MyVar::KnifeHitArr, 2, 2,
       &game::MyVar::knife2_hitted},
      {"hammer", 18, "Clip6.mv35", "Clip6.mv35.content.box1", &game::MyVar::HammerHitArr, 2, 3,
       &game::MyVar::hammer2_hitted},
  };
  for (const Tool& t : tools) {
    for (bool lastUse : {false, true}) {
      SCOPED_TRACE(std::string(t.what) + (lastUse ? ", last use" : ", uses left"));
      start();
      enterF5();
      if (lastUse)
        for (int k = 1; k <= t.count; ++k)
          if (k != t.use) (my().*t.uses).set(k, true);
      give({t.item});
      reenter();
      run(std::string("tap ") + t.open + "\n");
      use(t.item, t.slot);
      run("wait 2500\n");
      EXPECT_TRUE(my().*t.handled);
      EXPECT_EQ(carried(t.item), lastUse ? 0 : 1);
      EXPECT_TRUE(ads().inputEnabled());
      run("tap Down_btn\ntap " + std::string(t.open) + "\nwait 1000\n");
      EXPECT_EQ(carried(t.item), lastUse ? 0 : 1) << "handed back a second time";
    }
    SCOPED_TRACE(std::string(t.what) + ", cut off mid-animation");
    start();
    enterF5();
    (my().*t.uses).set(t.use, true);  // used and consumed, the hand-back not yet run
    reenter();
    EXPECT_EQ(carried(t.item), 0);
    run(std::string("tap ") + t.open + "\nwait 1000\n");
    EXPECT_TRUE(my().*t.handled);
    EXPECT_EQ(carried(t.item), 1);
    EXPECT_TRUE(ads().inputEnabled());
    run("tap Down_btn\ntap " + std::string(t.open) + "\nwait 1000\n");
    EXPECT_EQ(carried(t.item), 1);
  }
}

// A save taken while the stand's animation plays, continued: the close-up comes back open,
// goes straight to its after-stage and hands the stand back then.
TEST_F(RoomF5, StandUseCutOffBySavingIsHandedBackOnContinue) {
  enterF5();
  give({item::Stand});
  reenter();
  run("tap Clip6.mv32\n");
  use(item::Stand, "Clip6.mv32.content.box1");
  run("wait 100\nbackground\nwait 100\n");
  ASSERT_FALSE(ads().inputEnabled());
  start();
  toMenu();
  run("tap loadbtn\nwait 100\nexpect frame f5\nexpect MyVar.TopCount 32\nexpect Clip6.mv32.content.label a3\nwait "
      "1000\n");
  EXPECT_TRUE(my().stand1_hitted);
  EXPECT_EQ(carried(item::Stand), 1);
  EXPECT_TRUE(ads().inputEnabled());
}

// A reaction whose stage skips further ahead, because a later flag is already set, still ends
// with input free: the warmer powered before its bottle, a tool whose return is already done.
TEST_F(RoomF5, ReactionsThatSkipAheadReleaseInput) {
  struct Row {
    const char* what;
    std::function<void(game::MyVar&)> flags;
    int item;
    const char* open;
    const char* slot;
    const char* after;
  };
  const Row rows[] = {
      {"bottle placed with the wire already in",
       [](game::MyVar& m) {
         m.KnifeHitArr.set(2, true);
         m.knife2_hitted = true;
         m.wire1_hitted = true;
       },
       57, "Clip6.mv34", "Clip6.mv34.content.box2", "expect Clip6.mv34.content.label a6\n"},
      {"wrap cut with the bottle already placed",
       [](game::MyVar& m) {
         m.GreenbottleHitArr.set(1, true);
         m.wire1_hitted = true;
       },
       21, "Clip6.mv34", "Clip6.mv34.content.box1", "expect Clip6.mv34.content.label a6\n"},
      {"knife whose return here is already done", [](game::MyVar& m) { m.knife2_hitted = true; }, 21, "Clip6.mv34",
       "Clip6.mv34.content.box1", "expect Clip6.mv34.content.label a3\n"},
      {"stand whose return here is already done", [](game::MyVar& m) { m.stand1_hitted = true; }, 3, "Clip6.mv32",
       "Clip6.mv32.content.box1", "expect Clip6.mv32.content.label a3\n"},
      {"hammer whose return here is already done", [](game::MyVar& m) { m.hammer2_hitted = true; }, 18, "Clip6.mv35",
       "Clip6.mv35.content.box1", "expect Clip6.mv35.content.label a3\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    start();
    enterF5();
    row.flags(my());
    give({row.item});
    reenter();
    run(std::string("tap ") + row.open + "\n");
    use(row.item, row.slot);
    run("wait 2500\n" + std::string(row.after));
    EXPECT_TRUE(ads().inputEnabled());
  }
}

// The letter lock opens only with every dial on its letter and both halves of the number
// seen; opening finishes the two close-ups that showed them and takes the zoom lens back.
TEST_F(RoomF5, LetterLockOpensOnThePatientNumberWithBothHalvesSeen) {
  const int targets[] = {11, 13, 4, 5, 7, 8};
  const char* letters[] = {"K", "M", "D", "E", "G", "H"};
  enterF5();
  give({item::ZoomLens});
  my().XrayClue1 = true;  // the second half, read through the lens, not yet
  reenter();
  run("tap Clip6.mv31\ntap Clip6.mv31.content.door1\nexpect Clip6.mv31.content.label a2\n");
  for (int k = 1; k <= 6; ++k) {
    setDial(k, targets[k - 1]);
    const std::string dial = "Clip6.mv31.content.d" + std::to_string(k);
    run("expect " + dial + ".frame " + std::to_string(targets[k - 1]) + "\nexpect " + dial + ".letter" +
        std::to_string(targets[k - 1]) + ".text " + letters[k - 1] + "\n");
  }
  run("wait 1000\nexpect Clip6.mv31.content.label a2\n");
  EXPECT_FALSE(my().XrayDone);
  EXPECT_EQ(carried(item::ZoomLens), 1);

  // Reopening turns every dial back; with both halves seen the tap that completes the number
  // opens the lock, whichever dial it moves.
  my().XrayClue2 = true;
  run("tap Down_btn\ntap Clip6.mv31\nexpect Clip6.mv31.content.frame 1\ntap Clip6.mv31.content.door1\n"
      "expect Clip6.mv31.content.d1.frame 1\n");
  for (int k : {6, 5, 4, 3, 2}) setDial(k, targets[k - 1]);
  EXPECT_FALSE(my().XrayDone);
  setDial(1, targets[0]);
  EXPECT_TRUE(my().XrayDone);
  EXPECT_FALSE(ads().inputEnabled());
  EXPECT_TRUE(my().FrmArr.isTrue(2));
  EXPECT_TRUE(my().FrmArr.isTrue(12));
  EXPECT_EQ(carried(item::ZoomLens), 0);
  run("wait 1200\nexpect Clip6.mv31.content.label a4\n");
  EXPECT_TRUE(ads().inputEnabled());
  run("tap Clip6.mv31.content.lighter1\n" + settle() +
      "tap Down_btn\nexpect Clip6.mv31.box.lighter1.visible false\n");
  EXPECT_EQ(carried(item::Lighter1), 1);
  EXPECT_TRUE(my().FrmArr.isTrue(31));
  run("tap Clip6.mv31\nexpect MyVar.TopCount 0\n");
  // The film of "f2" and the lens spot of "main" no longer open.
  run("tap Left_btn\ntap Left_btn\nexpect frame f2\ntap Clip3.mv12\nexpect MyVar.TopCount 0\n"
      "tap Left_btn\ntap Left_btn\nexpect frame main\ntap Clip1.mv2\nexpect MyVar.TopCount 0\n");
}

// A dial stops on its last letter; it never wraps round to A.
TEST_F(RoomF5, LetterDialsStopOnTheirLastLetter) {
  enterF5();
  run("tap Clip6.mv31\ntap Clip6.mv31.content.door1\n");
  setDial(2, 16);
  run("expect Clip6.mv31.content.d2.letter16.text P\ntap Clip6.mv31.content.d2\nexpect Clip6.mv31.content.d2.frame "
      "16\n");
}

// Close-ups with two pickups stay open until both are taken, in either order; the room's own
// loose objects give their items and stay gone.
TEST_F(RoomF5, PickupsGiveTheirItemsAndFinishTheirCloseUpsOnlyWhenEmpty) {
  enterF5();
  my().HammerHitArr.set(2, true);
  my().hammer2_hitted = true;
  reenter();
  for (const char* loose : {"stand1", "cutter1", "cap1", "gulcosebottle1", "steel1"})
    run(std::string("tap Clip6.") + loose + "\n" + settle());
  for (int item : {2, 3, 4, 5, 15}) EXPECT_EQ(carried(item), 1) << item;
  struct Pair {
    const char* open;
    const char* first;
    const char* second;
    int closeUp;
  };
  for (const Pair& p : {Pair{"Clip6.mv33", "injection2", "teeth2", 33}, Pair{"Clip6.mv35", "card1", "bpmachine", 35}}) {
    SCOPED_TRACE(p.open);
    const std::string content = std::string(p.open) + ".content.";
    run(std::string("tap ") + p.open + "\ntap " + content + p.first + "\n" + settle() + "tap Down_btn\n");
    EXPECT_TRUE(my().FrmArr.isFalse(p.closeUp));
    run(std::string("tap ") + p.open + "\nexpect " + content + p.first + ".visible false\ntap " + content + p.second +
        "\n" + settle() + "tap Down_btn\n");
    EXPECT_TRUE(my().FrmArr.isTrue(p.closeUp));
    run(std::string("tap ") + p.open + "\nexpect MyVar.TopCount 0\n");
  }
  for (int item : {31, 32, 25, 26}) EXPECT_EQ(carried(item), 1) << item;
  reenter();
  run("expect Clip6.stand1.visible false\nexpect Clip6.cap1.visible false\nexpect Clip6.mv33.teeth2.visible false\n"
      "expect Clip6.mv35.box.bpmachine.visible false\nexpect Right_btn.visible false\nexpect Left_btn.visible true\n");
}
