#include <gtest/gtest.h>

#include <algorithm>

#include "game/navigation/hotspot_clip.h"
#include "room_fixture.h"

namespace {

constexpr int kSpoon = item::Spoon;  // an item with no use in this room

// The shortest way from the start board to the solved one, by the cells tapped.
constexpr int kSolution[] = {4, 7, 8, 6, 3, 2, 1, 4, 7, 8, 6, 9, 8, 5, 2, 3, 6, 8, 5, 2};

class RoomF4 : public RoomFixture {
 protected:
  void enterWith(const Flags& flags) override { newGameIn("f4", flags); }
  bool inBarVisible(int item) { return ads().bar.item(item)->visible; }
  static std::string use(int item, const std::string& place) { return "tap " + md(item) + "\ntap " + place + "\n"; }

  // Puts slide `item` into the viewer and, with `look`, looks at it.
  void slide(int item, bool look) {
    run(use(item, "Clip5.mv25.box.box1") + "wait 150\n");
    if (look) run("tap Clip5.mv25.box.SlideNewpiece" + std::to_string(item) + "\nwait 750\n");
  }
  std::string cell(int n) { return "Clip5.mv29.content.m" + std::to_string(n); }
  int frameOf(int n) { return session->ads().findClip("Clip5.mv29.content.m" + std::to_string(n))->currentFrame(); }
  void move(int n) { run("tap " + cell(n) + "\nwait 420\n"); }
  void openBoard() { run("tap Clip5.mv29\ntap Clip5.mv29.content.door1\n"); }
  // Opens the pump lock and turns its dials from 1 to 4, 7 and 10.
  static std::string pumpLockSet() {
    std::string s = "tap Clip5.mv28\ntap Clip5.mv28.content.door1\n";
    for (auto [dial, taps] : {std::pair{1, 3}, {2, 6}, {3, 9}})
      for (int k = 0; k < taps; ++k) s += "tap Clip5.mv28.content.d" + std::to_string(dial) + "\n";
    return s;
  }
};

class RoomF4Restore : public RoomF4, public ::testing::WithParamInterface<Restore> {};

Flags tapeTaken = [](game::MyVar& m) {
  m.wheeler1_hitted = true;
  m.tape1Num = 1;
};

// Reached through the staff door of "f2"; only the Right arrow shows, and it leads back.
TEST_F(RoomF4, TheStaffDoorLeadsInAndTheRightArrowBack) {
  enterWith([](game::MyVar& m) { m.KeyHitArr.set(1, true); m.FrmArr.set(14, true); });
  run("tap Right_btn\nexpect frame f2\ntap Clip3.mv14.door1\nexpect frame f4\n"
      "expect Left_btn.visible false\nexpect Right_btn.visible true\ntap Right_btn\nexpect frame f2\n");
}

// What each object and close-up shows when it is built from flags alone: the room look on
// entry and the stage on opening.
const Restore kRestores[] = {
    {"NothingDone", {},
     "expect Clip5.mv29.tapeBay.frame 1\nexpect Clip5.mv27.box.visible false\nexpect Clip5.mv29.box.frame 1\n"
     "tap Clip5.mv29\nexpect Clip5.mv29.frame 1\n"},
    {"TrolleyInTapeStillThere", [](game::MyVar& m) { m.wheeler1_hitted = true; },
     "expect Clip5.mv29.tapeBay.label a3\nexpect Clip5.mv29.tapeBay.tape1.visible true\n"
     "expect Clip5.mv29.box.frame 1\n"},
    {"TapeTaken", tapeTaken,
     "expect Clip5.mv29.tapeBay.label a3\nexpect Clip5.mv29.tapeBay.tape1.visible false\n"
     "expect Clip5.mv29.box.frame 2\ntap Clip5.mv29\nexpect Clip5.mv29.content.frame 1\n"},
    {"CubbySweptPumpThere", [](game::MyVar& m) { m.brush1_hitted = true; },
     "expect Clip5.mv26.box.frame 2\nexpect Clip5.mv26.box.pump1.visible true\ntap Clip5.mv26\n"
     "expect Clip5.mv26.content.label a3\nexpect Clip5.mv26.content.pump1.visible true\n"},
    {"PumpTaken",
     [](game::MyVar& m) { m.brush1_hitted = true; m.PumpTakeArr.set(1, true); m.FrmArr.set(26, true); },
     "expect Clip5.mv26.box.pump1.visible false\ntap Clip5.mv26\nexpect Clip5.mv26.frame 1\n"},
    {"GlassBroken", [](game::MyVar& m) { m.HammerHitArr.set(3, true); m.hammer3_hitted = true; },
     "expect Clip5.mv27.box.visible true\nexpect Clip5.mv27.box.frame 1\ntap Clip5.mv27\n"
     "expect Clip5.mv27.content.label a3\n"},
    {"WireHookedOut",
     [](game::MyVar& m) { m.HammerHitArr.set(3, true); m.hammer3_hitted = m.hookstick_hitted = true; },
     "expect Clip5.mv27.box.frame 2\nexpect Clip5.mv27.box.wire1.visible true\ntap Clip5.mv27\n"
     "expect Clip5.mv27.content.label a5\nexpect Clip5.mv27.content.w1.visible true\n"},
    {"PumpLockOpenLensTaken", [](game::MyVar& m) { m.PumpDone = true; m.zoomlensNum = 1; },
     "expect Clip5.mv28.box.frame 2\nexpect Clip5.mv28.box.zoomlens.visible false\n"
     "expect Clip5.mv28.box.greenbottle1.visible true\ntap Clip5.mv28\nexpect Clip5.mv28.content.frame 10\n"
     "expect Clip5.mv28.content.zoomlens.visible false\n"},
    {"BoardSolvedAcid2Taken",
     [](game::MyVar& m) {
       tapeTaken(m);
       m.SymbolDone = true;
       m.AcidTakeArr.set(2, true);
       m.AcidTakeCount = 1;
     },
     "expect Clip5.mv29.box.frame 3\nexpect Clip5.mv29.box.acid2.visible false\nexpect Clip5.mv29.box.acid1.visible true\n"
     "tap Clip5.mv29\nexpect Clip5.mv29.content.label a4\nexpect Clip5.mv29.content.acid2.visible false\n"},
    {"SlideLockOfRoomMainOpened", [](game::MyVar& m) { m.SlideDone = true; m.FrmArr.set(25, true); },
     "tap Clip5.mv25\nexpect Clip5.mv25.frame 1\n"},
    {"LooseThingsTaken",
     [](game::MyVar& m) { m.book1Num = m.cloth1Num = 1; m.HookpieceTakeArr.set(2, true); },
     "expect Clip5.book1.visible false\nexpect Clip5.cloth1.visible false\nexpect Clip5.hookpiece2.visible false\n"},
};

TEST_P(RoomF4Restore, Restores) { expectRestored(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stages, RoomF4Restore, ::testing::ValuesIn(kRestores), restoreName);

// Every item slot of the room: a wrong item or none changes nothing and keeps the selection;
// the right one is used, consumed (or handed back) and the stage after it shows.
TEST_F(RoomF4, ItemSlotsTakeOnlyTheirItem) {
  struct Case {
    const char* name;
    Flags flags;
    std::string open;  // taps that show the slot
    std::string slot;
    int item;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"trolley", {}, "", "Clip5.mv29.tapeBay.box1", item::Wheeler,
       "expect MyVar.wheeler1_hitted true\nexpect Clip5.mv29.tapeBay.label a3\n"},
      {"brush", {}, "tap Clip5.mv26\n", "Clip5.mv26.content.box1", item::Brush,
       "expect MyVar.brush1_hitted true\nexpect Clip5.mv26.content.label a3\n"},
      {"hammer", {}, "tap Clip5.mv27\n", "Clip5.mv27.content.box1", item::Hammer,
       "expect MyVar.HammerHitArr[3] true\nexpect Clip5.mv27.content.label a3\n"},
      {"hook stick", [](game::MyVar& m) { m.HammerHitArr.set(3, true); m.hammer3_hitted = true; },
       "tap Clip5.mv27\n", "Clip5.mv27.content.box2", item::HookStick,
       "expect MyVar.hookstick_hitted true\nexpect Clip5.mv27.content.label a5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterWith(c.flags);
    give(kSpoon);
    give(c.item);
    run(c.open);
    const game::MyVar before = ads().my;
    run(use(kSpoon, c.slot) + "expect " + md(kSpoon) + ".frame 2\n");
    run("tap " + md(kSpoon) + "\ntap " + c.slot + "\n");  // nothing selected
    EXPECT_TRUE(carried(kSpoon) && carried(c.item));
    EXPECT_EQ(ads().my.wheeler1_hitted, before.wheeler1_hitted);
    EXPECT_EQ(ads().my.brush1_hitted, before.brush1_hitted);
    EXPECT_EQ(ads().my.hookstick_hitted, before.hookstick_hitted);
    EXPECT_EQ(ads().my.HammerHitArr.isTrue(3), before.HammerHitArr.isTrue(3));
    run(use(c.item, c.slot) + "wait 2000\n" + c.after);
    EXPECT_TRUE(ads().inputEnabled());
  }
}

// The hammer's third use: back into the bar unless its other two uses are done, in which case
// it is gone and the stage itself releases input. A use cut short before "a3" is handed back on
// the next opening, once.
TEST_F(RoomF4, TheHammerComesBackUnlessThisWasItsLastUse) {
  for (const bool othersDone : {false, true}) {
    SCOPED_TRACE(othersDone ? "last use" : "one use left");
    enterWith([&](game::MyVar& m) {
      m.HammerHitArr.set(1, true);
      m.HammerHitArr.set(2, othersDone);
    });
    give(item::Hammer);
    run("tap Clip5.mv27\n" + use(item::Hammer, "Clip5.mv27.content.box1") + "wait 2000\n");
    EXPECT_EQ(carried(item::Hammer), !othersDone);
    EXPECT_TRUE(ads().my.hammer3_hitted);
    EXPECT_TRUE(ads().inputEnabled());
  }

  enterWith([](game::MyVar& m) { m.HammerHitArr.set(1, true); m.HammerHitArr.set(3, true); });
  run("tap Clip5.mv27\nwait 1000\nexpect Clip5.mv27.content.label a3\n");
  EXPECT_TRUE(carried(item::Hammer));
  EXPECT_TRUE(ads().inputEnabled());
  session->runtime.run([&] { ads().pieces.HammerTakeFun(); });
  run("tap Down_btn\ntap Clip5.mv27\nwait 1000\n");
  EXPECT_FALSE(carried(item::Hammer));
}

// A record written half-way can make a reaction's stage skip further ahead: the hammer's last
// use finds the hook stick already used and goes on to the wire; input must still come back.
TEST_F(RoomF4, AReactionThatSkipsAheadReleasesInput) {
  enterWith([](game::MyVar& m) {
    m.HammerHitArr.set(1, true);
    m.HammerHitArr.set(2, true);
    m.hookstick_hitted = true;
  });
  give(item::Hammer);
  run("tap Clip5.mv27\n" + use(item::Hammer, "Clip5.mv27.content.box1") + "wait 2000\n" +
      "expect Clip5.mv27.content.label a5\n");
  EXPECT_FALSE(carried(item::Hammer));
  EXPECT_TRUE(ads().inputEnabled());
}

TEST_F(RoomF4, TheWireTakenFinishesTheDuctBox) {
  enterWith([](game::MyVar& m) { m.HammerHitArr.set(3, true); m.hammer3_hitted = m.hookstick_hitted = true; });
  run("tap Clip5.mv27\ntap Clip5.mv27.content.wire1\n" + settle() +
      "expect MyVar.wire1Num 1\nexpect MyVar.FrmArr[27] true\nexpect Clip5.mv27.content.w1.visible false\n"
      "expect Clip5.mv27.content.w2.visible false\nexpect pannals.content.md29.visible true\n"
      "tap Down_btn\nexpect Clip5.mv27.box.wire1.visible false\ntap Clip5.mv27\nexpect Clip5.mv27.frame 1\n");
}

// Taking the tape makes the board cabinet live 800 ms later, without leaving the room; its
// look changes only when it next shows frame 1.
TEST_F(RoomF4, TakingTheTapeOpensTheBoardCabinetAfterTheDelay) {
  enterWith([](game::MyVar& m) { m.wheeler1_hitted = true; });
  run("tap Clip5.mv29\nexpect Clip5.mv29.frame 1\ntap Clip5.mv29.tapeBay.tape1\nwait 790\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 30\nexpect MyVar.tape1Num 1\nexpect Clip5.mv29.box.frame 1\n");
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_TRUE(carried(item::Tape));
  run("tap Clip5.mv29\nexpect Clip5.mv29.frame 2\ntap Down_btn\nexpect Clip5.mv29.box.frame 2\n");
}

// When the tape waits for the scrolled bar, its spin ends long after the delay: input stays
// blocked until both have run.
TEST_F(RoomF4, InputStaysBlockedUntilBothTheDelayAndTheTapesSpinHaveRun) {
  enterWith([](game::MyVar& m) { m.wheeler1_hitted = true; });
  for (int item : {1, 2, 3, 4, 5, 6, 7}) give(item);
  run("tap pannals.mov_up1\nwait 2100\n");
  ASSERT_NE(ads().bar.strip()->x, 0);
  run("tap Clip5.mv29.tapeBay.tape1\nwait 1000\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("tap Clip5.mv29\nexpect Clip5.mv29.frame 1\nwait 2000\n");
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_TRUE(carried(item::Tape));
  run("tap Clip5.mv29\nexpect Clip5.mv29.frame 2\n");
}

// Leaving "f4" before the delay has run (input is blocked, so only an outside event does it):
// nothing runs in "f2" on the tape's behalf, not even a release of input while the tape still
// spins in behind the scrolled bar, and nothing crashes.
TEST_F(RoomF4, LeavingBeforeTheDelayLeavesF2Alone) {
  enterWith([](game::MyVar& m) { m.wheeler1_hitted = true; });
  for (int item : {1, 2, 3, 4, 5, 6, 7}) give(item);
  run("tap pannals.mov_up1\nwait 2100\ntap Clip5.mv29.tapeBay.tape1\nwait 300\n");
  session->runtime.run([&] { ads().gotoAndStop("f2"); });
  auto* xray = ads().nav.hotspot(12);
  ASSERT_NE(xray, nullptr);
  const bool wiredBefore = xray->hasHandler(platform::PointerEventType::Click, "bg_fun");
  run("wait 700\nexpect frame f2\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 2500\nexpect frame f2\nexpect Clip3.mv12.frame 1\n");
  EXPECT_EQ(xray->hasHandler(platform::PointerEventType::Click, "bg_fun"), wiredBefore);
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_TRUE(carried(item::Tape));
}

// The slide viewer: the three slides in order, each looked at, show the clue; anything out of
// order ends the attempt.
TEST_F(RoomF4, TheSlidesShownInOrderGiveTheClue) {
  enterWith({});
  for (int item : {38, 37, 36}) give(item);
  run("tap Clip5.mv25\n");

  run(use(item::Slide2, "Clip5.mv25.box.box1") + "wait 150\n");
  run("expect Clip5.mv25.box.SlideNewpiece37.visible false\nexpect MyVar.SlideNewpieceCheckCount 0\n"
      "expect " + md(item::Slide2) + ".frame 1\n");

  slide(36, true);
  run("expect MyVar.SlideNewpieceClueCount 1\nexpect MyVar.SlideClue false\n");
  EXPECT_TRUE(inBarVisible(36));
  slide(37, false);
  EXPECT_FALSE(inBarVisible(37));
  run("tap Clip5.mv25.box.SlideNewpiece37\nexpect Clip5.mv25.box.SlideNewpiece37.frame 2\nwait 750\n");
  EXPECT_TRUE(inBarVisible(37));
  slide(38, true);
  run("expect MyVar.SlideClue true\nexpect MyVar.SlideNewpieceCheckCount 0\nexpect MyVar.SlideNewpieceClueCount 0\n"
      "expect MyVar.SlideNewpieceHitArr[3] false\n");

  slide(36, false);  // a new attempt
  run("expect MyVar.SlideNewpieceCheckCount 1\nexpect Clip5.mv25.box.SlideNewpiece36.visible true\n");
  EXPECT_TRUE(ads().inputEnabled());
}

// The count of slides looked at survives closing the viewer; the position in the order does not.
TEST_F(RoomF4, SlidesLookedAtCountAcrossAClosing) {
  enterWith({});
  for (int item : {38, 37, 36}) give(item);
  run("tap Clip5.mv25\n");
  slide(36, true);
  slide(37, true);
  run("tap Down_btn\ntap Clip5.mv25\nexpect MyVar.SlideNewpieceCheckCount 0\n");
  slide(36, true);
  run("expect MyVar.SlideClue true\n");
}

// A slide put in but not looked at: whichever way the viewer is left, the slides are back in
// the bar and the order starts again from its first slide.
TEST_F(RoomF4, LeavingTheViewerBringsTheSlidesBack) {
  for (const bool relaunch : {false, true}) {
    SCOPED_TRACE(relaunch ? "saved and continued" : "closed");
    enterWith([](game::MyVar& m) { m.SlideNewpieceClueCount = 1; });
    for (int item : {38, 37, 36}) give(item);
    run("tap Clip5.mv25\n");
    slide(36, false);
    ASSERT_FALSE(inBarVisible(36));
    if (relaunch) {
      run("background\n");
      start();
      run("wait 10100\ntap loadbtn\nexpect frame f4\nexpect Clip5.mv25.frame 2\n");
      EXPECT_EQ(ads().my.SlideNewpieceCheckCount, 0);
      run("tap Down_btn\n");
    } else {
      run("tap Down_btn\n");
    }
    for (int item : {36, 37, 38}) EXPECT_TRUE(inBarVisible(item)) << item;
    run("expect MyVar.SlideNewpieceCheckCount 0\nexpect MyVar.SlideNewpieceHitArr[1] false\n"
        "expect MyVar.SlideNewpieceClueCount 1\n");
    run("tap Clip5.mv25\nexpect Clip5.mv25.box.SlideNewpiece36.visible false\n");
    slide(36, false);
    run("expect Clip5.mv25.box.SlideNewpiece36.visible true\n");
  }
}

TEST_F(RoomF4, ThePumpLockOpensOnlyWithItsClueSeen) {
  const std::string dials = pumpLockSet();

  enterWith({});
  run(dials + "wait 1000\nexpect MyVar.PumpDone false\nexpect Clip5.mv28.content.label a2\n");

  enterWith([](game::MyVar& m) { m.PumpClue = true; });
  run(dials + "wait 1000\nexpect MyVar.PumpDone true\nexpect MyVar.FrmArr[22] true\n"
              "expect Clip5.mv28.content.frame 10\ntap Clip5.mv28.content.greenbottle1\n" + settle() +
              "expect MyVar.FrmArr[28] false\ntap Clip5.mv28.content.zoomlens\n" + settle() +
              "expect MyVar.FrmArr[28] true\nexpect MyVar.GreenbottleTakeArr[1] true\nexpect MyVar.zoomlensNum 1\n");
  EXPECT_TRUE(carried(item::GreenBottle1) && carried(item::ZoomLens));
  EXPECT_TRUE(ads().inputEnabled());
}

// Which cells move from the start board: those beside the empty centre; cell 8 also reaches
// the middle row's outer cells.
TEST_F(RoomF4, ATileSlidesOnlyIntoAnEmptyNeighbour) {
  struct Case {
    std::vector<int> before;  // moves made first
    int tapped;
    bool moves;
  };
  const std::vector<Case> cases = {
      {{}, 5, false}, {{}, 1, false}, {{}, 3, false}, {{}, 7, false}, {{}, 9, false},
      {{}, 2, true},  {{}, 4, true},  {{}, 6, true},  {{}, 8, true},
      {{4}, 8, true},   // empty at 4: reached from 8
      {{6}, 8, true},   // empty at 6: reached from 8
      {{4}, 2, false},  // but not from 2
      {{4}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tap " + std::to_string(c.tapped) + " after " + std::to_string(c.before.size()) + " moves");
    enterWith(tapeTaken);
    openBoard();
    for (int n : c.before) move(n);
    const int tile = frameOf(c.tapped);
    int empty = 0;
    for (int n = 1; n <= 9; ++n)
      if (frameOf(n) == 4) empty = n;
    move(c.tapped);
    if (c.moves) {
      EXPECT_EQ(frameOf(c.tapped), 4);
      EXPECT_EQ(frameOf(empty), tile);
    } else {
      EXPECT_EQ(frameOf(c.tapped), tile);
      EXPECT_EQ(frameOf(empty), 4);
    }
    EXPECT_TRUE(ads().inputEnabled());
  }
}

// A move: the tapped tile glows and slides over 0.4 s, above the others; input is held until
// both cells arrive, and then the board stands as built, only the two frames exchanged.
TEST_F(RoomF4, AMoveGlowsAndSlidesForFourTenthsOfASecond) {
  enterWith(tapeTaken);
  openBoard();
  auto* tile = ads().findClip("Clip5.mv29.content.m2");
  auto* gap = ads().findClip("Clip5.mv29.content.m5");
  const double tileX = tile->x, tileY = tile->y, gapY = gap->y;
  const int depth = tile->parent()->childIndex(tile);
  run("tap " + cell(2) + "\nwait 200\n");
  ASSERT_TRUE(tile->glow.has_value());
  EXPECT_EQ(tile->glow->colour, 0xFFFF00u);
  EXPECT_GT(tile->y, std::min(tileY, gapY));
  EXPECT_LT(tile->y, std::max(tileY, gapY));
  EXPECT_FALSE(ads().inputEnabled());
  run("tap " + cell(8) + "\nwait 220\n");  // ignored while the move runs
  EXPECT_FALSE(tile->glow.has_value());
  EXPECT_EQ(tile->x, tileX);
  EXPECT_EQ(tile->y, tileY);
  EXPECT_EQ(tile->parent()->childIndex(tile), depth);
  EXPECT_EQ(frameOf(2), 4);
  EXPECT_EQ(frameOf(5), 2);
  EXPECT_EQ(frameOf(8), 2);
  EXPECT_TRUE(ads().inputEnabled());
}

// Solved without the clue seen, the board stays as it is, also through moves inside the top
// row, and reopened it starts over. With the clue seen it opens the shelf of acids.
TEST_F(RoomF4, TheBoardOpensOnlyWithTheClueSeen) {
  enterWith(tapeTaken);
  openBoard();
  for (int n : kSolution) move(n);
  const int empty = frameOf(1) == 4 ? 1 : frameOf(2) == 4 ? 2 : 3;
  ASSERT_EQ(frameOf(empty), 4);
  const int beside = empty == 2 ? 1 : 2;
  move(beside);
  run("wait 1000\nexpect MyVar.SymbolDone false\nexpect Clip5.mv29.content.label a2\n");
  run("tap Down_btn\ntap Clip5.mv29\ntap Clip5.mv29.content.door1\n");
  EXPECT_EQ(frameOf(5), 4);  // back to the start board

  enterWith([](game::MyVar& m) { tapeTaken(m); m.SymbolClue = true; });
  openBoard();
  for (int n : kSolution) move(n);
  run("expect MyVar.SymbolDone true\nexpect MyVar.FrmArr[13] true\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 600\nexpect Clip5.mv29.content.label a4\n");
  EXPECT_TRUE(ads().inputEnabled());
  for (int n : {2, 1, 3}) run("tap Clip5.mv29.content.acid" + std::to_string(n) + "\n" + settle());
  run("expect MyVar.AcidTakeCount 3\nexpect MyVar.FrmArr[29] true\n");
  EXPECT_TRUE(carried(item::Acid1) && carried(item::Acid2) && carried(item::Acid3));
}

// The room from the door to the last reward, with what other rooms give already carried.
TEST_F(RoomF4, TheRoomPlaysThroughToItsLastReward) {
  enterWith([](game::MyVar& m) {
    m.PumpClue = m.SymbolClue = true;
    m.HammerHitArr.set(1, true);
    m.HammerHitArr.set(2, true);
  });
  give({item::HookStick, item::Hammer, item::Brush, item::Wheeler});
  give({item::Slide3, item::Slide2, item::Slide1});  // the slides in view
  run(use(item::Wheeler, "Clip5.mv29.tapeBay.box1") + "wait 1000\ntap Clip5.mv29.tapeBay.tape1\n" + settle());
  run("tap Clip5.mv25\n");
  for (int item : {36, 37, 38}) slide(item, true);
  run("tap Down_btn\ntap Clip5.mv26\n" + use(item::Brush, "Clip5.mv26.content.box1") +
      "wait 500\ntap Clip5.mv26.content.pump1\n" + settle() + "tap Down_btn\n");
  run("tap Clip5.mv27\n" + use(item::Hammer, "Clip5.mv27.content.box1") + "wait 700\n" +
      use(item::HookStick, "Clip5.mv27.content.box2") + "wait 800\ntap Clip5.mv27.content.wire1\n" + settle() +
      "tap Down_btn\n");
  run(pumpLockSet() + "wait 600\ntap Clip5.mv28.content.greenbottle1\n" + settle() +
      "tap Clip5.mv28.content.zoomlens\n" + settle() + "tap Down_btn\n");
  openBoard();
  for (int n : kSolution) move(n);
  run("wait 600\n");
  for (int n : {1, 2, 3}) run("tap Clip5.mv29.content.acid" + std::to_string(n) + "\n" + settle());
  run("tap Down_btn\n");

  for (int n : {26, 27, 28, 29}) EXPECT_TRUE(ads().my.FrmArr.isTrue(n)) << n;
  EXPECT_TRUE(ads().my.SlideClue);
  for (int item : {14, 29, 36, 37, 38, 45, 46, 47, 55, 57, 58}) EXPECT_TRUE(carried(item)) << item;
  for (int item : {item::Wheeler, item::Brush, item::Hammer, item::HookStick}) EXPECT_FALSE(carried(item)) << item;
  EXPECT_TRUE(ads().inputEnabled());
  run("expect Right_btn.visible true\ntap Right_btn\nexpect frame f2\n");
}

}  // namespace
