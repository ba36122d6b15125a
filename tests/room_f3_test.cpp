/*
 * Plays room "f3" through scripts of taps, waits and expects, then checks the flags in MyVar, the
 * items carried and whether input is free. The restore table writes flags and rebuilds the room to
 * see which stage each close-up shows; the other tests mostly reach those stages by play,
 * selecting an item, tapping its slot and waiting out the animation. Both sides meet in the same
 * flags: a use sets them at the tap, and reentering or continuing must show the same picture from
 * them. Tests that run several cases call start() between passes so that no state carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "room_fixture.h"

namespace {

// Keeps the route into the room and the two gestures that several tests repeat, the name dials and
// the pump strokes. It takes no parameter, so plain TEST_F tests can use it.
class RoomF3 : public RoomFixture {
 protected:
  // The room lies three Right taps from where a new game begins. The expect at the end makes a
  // wrong route show up here rather than as a puzzling failure in a later script.
  void newGameInF3() {
    newGame();
    run("tap Right_btn\ntap Right_btn\ntap Right_btn\nexpect frame f3\n");
  }
  // The flags can be written only once the new game exists, and by then the room has already been
  // built without them. Hence the reenter() at the end, which builds it again from the new values.
  // Empty flags are skipped, leaving a plain new game.
  void enterWith(const Flags& flags) override {
    newGameInF3();
    if (flags) flags(my());
    reenter();
  }
  // The name lock's dials, from frame 1, onto HEN RI ET and one short of TA.
  static std::string dialsAllButLast() {
    // A dial moves on one frame per tap, so n taps from frame 1 end on frame n + 1: d1 on 10, d2
    // on 9, d3 on 5 and d4 on 7. One more tap brings d4 to 8, which completes the name, so callers
    // can check the state just before and after that click.
    const std::string lock = "Clip4.mv24.content.";
    return taps(lock + "d1", 9) + taps(lock + "d2", 8) + taps(lock + "d3", 4) + taps(lock + "d4", 6);
  }
  // Needs the close-up open with the pump fitted and the cover shut. The cover shuts itself after
  // a stroke, so door1 has to be tapped again before the next; the 1500 ms wait lasts until input
  // is free.
  void strokes(int count) {
    for (int i = 0; i < count; ++i)
      run("tap Clip4.mv22.content.door1\ntap Clip4.mv22.content.door2\nwait 1500\n");
  }
};

// A separate class because GetParam() has a value only in TEST_P tests; the played tests stay on
// RoomF3.
class RoomF3Restore : public RoomF3, public ::testing::WithParamInterface<Restore> {};

// A row holds a test name, the flags to write and the script to run afterwards. Expects before the
// first tap look at the room view, those after it at the opened close-up. Names must be unique and
// free of spaces, since gtest builds the test names from them.
const Restore kRestores[] = {
    {"CrateWired", [](game::MyVar&) {}, "expect Clip4.mv19.box.frame 1\ntap Clip4.mv19\nexpect Clip4.mv19.label a2\n"},
    {"CrateWireCut", [](game::MyVar& m) { m.CutterHitArr.set(2, true); },
     "expect Clip4.mv19.box.frame 2\ntap Clip4.mv19\nexpect Clip4.mv19.label a4\n"},
    {"CrateOpened",
     [](game::MyVar& m) {
       // The finished crate is checked without a tap: its last stage belongs to the room view
       // itself, with the lens box lying there to take.
       m.CutterHitArr.set(2, true);
       m.spoon1_hitted = true;
       m.FrmArr.set(19, true);
     },
     "expect Clip4.mv19.label a6\nexpect Clip4.mv19.lensbox.visible true\n"},
    {"CrateLensBoxTaken",
     [](game::MyVar& m) {
       // The cutter flag is left unset here, so the used spoon has to be enough to show the open
       // crate at a6.
       m.spoon1_hitted = true;
       m.FrmArr.set(19, true);
       m.lensboxNum = 1;
     },
     "expect Clip4.mv19.label a6\nexpect Clip4.mv19.lensbox.visible false\n"},
    {"BasketThreeCleared",
     [](game::MyVar& m) {
       // The array says which apples are gone, the count how many, and the two must be set
       // together. With 3 of 5 gone the basket stays on its first frame. Taken apples are
       // transparent in the room view but invisible in the close-up, so the expects differ.
       for (int n : {1, 3, 5}) m.AppleTakeArr.set(n, true);
       m.AppleCount = 3;
     },
     "expect Clip4.mv20.box.apple1.alpha 0\nexpect Clip4.mv20.box.apple3.alpha 0\nexpect Clip4.mv20.box.apple2.alpha 1\n"
     "tap Clip4.mv20\nexpect Clip4.mv20.content.frame 1\nexpect Clip4.mv20.content.apple1.visible false\n"
     "expect Clip4.mv20.content.apple5.visible false\nexpect Clip4.mv20.content.apple2.visible true\n"
     "expect Clip4.mv20.content.apple4.visible true\n"},
    {"BasketCleared",
     [](game::MyVar& m) {
       // At a count of 5 both views move on to the cleared stage, and the tube piece shows without
       // a further tap.
       for (int n = 1; n <= 5; ++n) m.AppleTakeArr.set(n, true);
       m.AppleCount = 5;
     },
     "expect Clip4.mv20.box.frame 2\nexpect Clip4.mv20.box.tube3.visible true\ntap Clip4.mv20\n"
     "expect Clip4.mv20.content.label a2\nexpect Clip4.mv20.content.tube3.visible true\n"},
    // A record written half-way: the tube piece taken but the close-up not marked finished.
    {"BasketTubeTakenNotFinished",
     [](game::MyVar& m) {
       // No single apple is marked as taken, so the count alone must select the cleared stage.
       // FrmArr[20] stays false, which is why the close-up still opens.
       m.AppleCount = 5;
       m.TubeTakeArr.set(3, true);
     },
     "expect Clip4.mv20.box.tube3.visible false\ntap Clip4.mv20\nexpect Clip4.mv20.content.tube3.visible false\n"},
    {"CabinetShut", [](game::MyVar&) {},
     "expect Clip4.mv21.box.frame 1\ntap Clip4.mv21\nexpect Clip4.mv21.content.frame 1\n"
     "expect Clip4.mv21.content.ncNew.alpha 0\n"},
    {"CabinetOpen", [](game::MyVar& m) { m.KeyHitArr.set(2, true); },
     "expect Clip4.mv21.box.frame 2\nexpect Clip4.mv21.box.hammer.visible true\ntap Clip4.mv21\n"
     "expect Clip4.mv21.content.label a3\nexpect Clip4.mv21.content.hammer.visible true\n"},
    {"CabinetHammerTakenNotFinished",
     [](game::MyVar& m) {
       // FrmArr[21] is left false, so the cabinet still opens, and the hammer must be hidden in
       // both views on the strength of hammerNum.
       m.KeyHitArr.set(2, true);
       m.hammerNum = 1;
     },
     "expect Clip4.mv21.box.hammer.visible false\ntap Clip4.mv21\nexpect Clip4.mv21.content.hammer.visible false\n"},
    {"PumpMissing", [](game::MyVar&) {},
     "expect Clip4.mv22.box.visible false\ntap Clip4.mv22\nexpect Clip4.mv22.content.frame 1\n"},
    {"PumpFitted", [](game::MyVar& m) { m.pump1_hitted = true; },
     "expect Clip4.mv22.box.visible true\ntap Clip4.mv22\nexpect Clip4.mv22.content.label a2\n"},
    {"JarFull", [](game::MyVar&) {},
     "expect Clip4.mv23.box.frame 1\ntap Clip4.mv23\nexpect Clip4.mv23.content.frame 1\n"},
    {"JarDrained", [](game::MyVar& m) { m.InjectionHitArr.set(1, true); },
     "expect Clip4.mv23.box.frame 2\nexpect Clip4.mv23.box.key1.visible true\ntap Clip4.mv23\n"
     "expect Clip4.mv23.content.label a3\nexpect Clip4.mv23.content.key1.visible true\n"},
    {"JarKeyTakenNotFinished",
     [](game::MyVar& m) {
       // The same half-way state for the jar: drained, key gone, FrmArr[23] still false, so the
       // close-up opens on an empty a3.
       m.InjectionHitArr.set(1, true);
       m.KeyTakeArr.set(1, true);
     },
     "expect Clip4.mv23.box.key1.visible false\ntap Clip4.mv23\nexpect Clip4.mv23.content.key1.visible false\n"},
    {"CaseShut", [](game::MyVar&) {},
     "expect Clip4.mv24.box.frame 1\ntap Clip4.mv24\nexpect Clip4.mv24.content.frame 1\n"},
    {"CaseOpenOnePieceTaken",
     [](game::MyVar& m) {
       // One of three pieces is gone, so the case is not finished: it opens straight at a4, past
       // the dials, with the other pieces still on offer.
       m.NameDone = true;
       m.SlidepieceTakeArr.set(2, true);
       m.SlidepieceTakeCount = 1;
     },
     "expect Clip4.mv24.box.frame 2\nexpect Clip4.mv24.box.slidepiece2.visible false\n"
     "expect Clip4.mv24.box.slidepiece1.visible true\ntap Clip4.mv24\nexpect Clip4.mv24.content.label a4\n"
     "expect Clip4.mv24.content.slidepiece2.visible false\nexpect Clip4.mv24.content.slidepiece3.visible true\n"},
};

TEST_P(RoomF3Restore, Restores) { expectRestored(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stages, RoomF3Restore, ::testing::ValuesIn(kRestores), restoreName);

TEST_F(RoomF3, FlaskAndGasFillerAreTakenIndependentlyAndStayGone) {
  newGameInF3();
  run("tap Clip4.gasfiller\n" + settle() + "expect MyVar.gasfillerNum 1\nexpect Clip4.flask1.visible true\n");
  EXPECT_TRUE(carried(item::GasFiller));
  // Taking the one item must not mark the other; the reenter() that follows then checks that the
  // rebuilt room agrees with the flags.
  EXPECT_FALSE(ads().my.FlaskTakeArr.isTrue(1));
  reenter();
  run("expect Clip4.gasfiller.visible false\nexpect Clip4.flask1.visible true\n"
      "tap Clip4.flask1\n" + settle() + "expect MyVar.FlaskTakeArr[1] true\n");
  EXPECT_TRUE(carried(item::Flask1));
  reenter();
  run("expect Clip4.gasfiller.visible false\nexpect Clip4.flask1.visible false\n");
}

// Each slot ignores a wrong item and an empty hand: nothing used, the selection kept.
TEST_F(RoomF3, SlotsRefuseAWrongItemAndKeepTheSelection) {
  newGameInF3();
  give({item::Flask1});
  // These slots are there from the start. The spoon's slot appears only after the wire is cut, so
  // it is tried separately after the loop.
  const struct {
    const char* open;
    const char* slot;
  } slots[] = {{"Clip4.mv19", "Clip4.mv19.box1"},
               {"Clip4.mv21", "Clip4.mv21.content.box1"},
               {"Clip4.mv22", "Clip4.mv22.content.box1"},
               {"Clip4.mv23", "Clip4.mv23.content.box1"}};
  for (const auto& s : slots) {
    run(std::string("tap ") + s.open + "\ntap " + s.slot + "\n");  // nothing selected
    select(item::Flask1);
    // Frame 2 of the item's panel is its selected look, so this shows that the refused tap did not
    // drop the selection.
    run(std::string("tap ") + s.slot + "\nexpect pannals.content.md22.frame 2\n");
    EXPECT_TRUE(carried(item::Flask1)) << s.slot;
    EXPECT_TRUE(ads().inputEnabled()) << s.slot;
    // Selecting the same item a second time deselects it. Without this the next pass would begin
    // with the flask in hand, and its empty-hand tap would test nothing new.
    select(item::Flask1);  // let go
    run("tap Down_btn\n");
  }
  // The spoon slot, once the wire is cut.
  ads().my.CutterHitArr.set(2, true);
  // No reenter() is needed after writing the flag, because the close-up picks its stage from the
  // flags as it opens.
  run("tap Clip4.mv19\nexpect Clip4.mv19.label a4\n");
  select(item::Flask1);
  run("tap Clip4.mv19.box2\nexpect pannals.content.md22.frame 2\nexpect Clip4.mv19.label a4\n");
  const auto& m = ads().my;
  EXPECT_FALSE(m.spoon1_hitted || m.KeyHitArr.isTrue(2) || m.pump1_hitted ||
               m.InjectionHitArr.isTrue(1));
}

// The crate: cutter, then spoon; it plays itself back into the room and never opens again,
// and the rest of the room takes taps at once.
TEST_F(RoomF3, CrateHandsTheRoomBackAndStaysOpenInTheRoom) {
  newGameInF3();
  give({item::Cutter2, item::Spoon});
  run("tap Clip4.mv19\n");
  select(item::Cutter2);
  run("tap Clip4.mv19.box1\nexpect MyVar.CutterHitArr[2] true\n");
  EXPECT_FALSE(carried(item::Cutter2));
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 600\nexpect Clip4.mv19.label a4\n");
  EXPECT_TRUE(ads().inputEnabled());
  select(item::Spoon);
  // The use and the finished mark are recorded at the tap, before the animation has run, so a game
  // left in the middle of it already counts the crate as opened.
  run("tap Clip4.mv19.box2\nexpect MyVar.spoon1_hitted true\nexpect MyVar.FrmArr[19] true\n"
      "expect MyVar.downPressed false\n");
  EXPECT_FALSE(carried(item::Spoon));
  // Frame 47 of the stretch (14 frames on at 50 fps) hands the arrows back; input is still held.
  run("wait 290\nexpect Left_btn.visible true\nexpect Right_btn.visible true\nexpect Down_btn.visible false\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 300\nexpect Clip4.mv19.label a6\n");
  EXPECT_TRUE(ads().inputEnabled());
  run("tap Clip4.mv20\nexpect MyVar.TopCount 20\ntap Down_btn\n");  // the room is no longer covered
  reenter();
  // The lens box is tapped straight in the room view, with no close-up opened first.
  run("expect Clip4.mv19.label a6\ntap Clip4.mv19.lensbox\n" + settle() + "expect MyVar.lensboxNum 1\n");
  EXPECT_TRUE(carried(item::LensBox));
  reenter();
  // With the lens box gone, a tap by coordinates must not open a close-up either; downPressed
  // would turn true if one did.
  run("expect Clip4.mv19.lensbox.visible false\ntapxy 382 560\nexpect MyVar.downPressed false\n");
}

// Apples vanish one tap each behind an iris; the last shows the tube piece at once.
TEST_F(RoomF3, ClearingTheLastAppleShowsTheTubePiece) {
  newGameInF3();
  run("tap Clip4.mv20\ntap Clip4.mv20.content.apple2\nexpect MyVar.AppleTakeArr[2] true\nexpect MyVar.AppleCount 1\n");
  EXPECT_FALSE(ads().inputEnabled());
  // Apple 4 is tapped halfway through the 800 ms given to apple 2, and the count has to stay at 1.
  run("wait 400\ntap Clip4.mv20.content.apple4\nexpect MyVar.AppleCount 1\n");  // held while it vanishes
  run("wait 400\nexpect Clip4.mv20.content.apple2.visible false\n");
  EXPECT_TRUE(ads().inputEnabled());
  // Apple 4 is in the list because its earlier tap was ignored. With apple 2 already gone, these
  // four bring the count to 5. Each wait outlasts the iris; a shorter one would lose the next tap.
  for (int n : {1, 3, 4, 5}) run("tap Clip4.mv20.content.apple" + std::to_string(n) + "\nwait 800\n");
  run("expect MyVar.AppleCount 5\nexpect Clip4.mv20.content.label a2\nexpect Clip4.mv20.content.tube3.visible true\n");
  EXPECT_TRUE(ads().inputEnabled());
}

// The tube piece brings the tube only if none was found before; otherwise it adds to the count.
TEST_F(RoomF3, TheTubePieceJoinsTheTubeCount) {
  for (const bool tubeBefore : {false, true}) {
    newGameInF3();
    ads().my.AppleCount = 5;
    if (tubeBefore) {
      // The count and the carried item are separate records, so an earlier tube has to be set up
      // in both.
      ads().my.TubeCount = 1;
      give({item::Tube});
    }
    run("tap Clip4.mv20\ntap Clip4.mv20.content.tube3\n" + settle() + "expect MyVar.TubeTakeArr[3] true\n"
        "expect MyVar.FrmArr[20] true\n");
    // The count goes from 0 to 1 or from 1 to 2, while the inventory holds a single tube item
    // either way.
    EXPECT_EQ(ads().my.TubeCount, tubeBefore ? 2 : 1);
    EXPECT_EQ(carried(item::Tube), 1);
    EXPECT_TRUE(ads().inputEnabled());
    run("tap Down_btn\nexpect Clip4.mv20.box.tube3.visible false\ntap Clip4.mv20\nexpect Clip4.mv20.frame 1\n");
    start();
  }
}

TEST_F(RoomF3, KeyOpensTheToolCabinetAndTheHammerFinishesIt) {
  newGameInF3();
  give({item::Key2});
  run("tap Clip4.mv21\n");
  select(item::Key2);
  run("tap Clip4.mv21.content.box1\nexpect MyVar.KeyHitArr[2] true\nwait 250\n");
  // Sampled 250 ms into the fade, so the test asks just for a value clearly above the starting 0
  // and not for an exact one.
  EXPECT_GT(ads().object("Clip4.mv21.content.ncNew").alpha, 0.2);
  EXPECT_FALSE(carried(item::Key2));
  run("wait 300\n");  // the door swings open
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 200\nexpect Clip4.mv21.content.label a3\n");
  EXPECT_TRUE(ads().inputEnabled());
  // Taking the hammer, not opening the door, marks the close-up finished. From then on a tap on it
  // leaves it on frame 1.
  run("tap Clip4.mv21.content.hammer\n" + settle() + "expect MyVar.hammerNum 1\nexpect MyVar.FrmArr[21] true\n"
      "tap Down_btn\nexpect Clip4.mv21.box.frame 2\nexpect Clip4.mv21.box.hammer.visible false\n"
      "tap Clip4.mv21\nexpect Clip4.mv21.frame 1\n");
  EXPECT_TRUE(carried(item::Hammer));
}

TEST_F(RoomF3, SyringeDrainsTheJarAndTheKeyFinishesIt) {
  newGameInF3();
  give({item::Injection});
  run("tap Clip4.mv23\n");
  select(item::Injection);
  // The flag is set and the draining picture a2 starts at the tap; the key can be taken only at
  // a3, once input is free again.
  run("tap Clip4.mv23.content.box1\nexpect MyVar.InjectionHitArr[1] true\nexpect Clip4.mv23.content.label a2\n");
  EXPECT_FALSE(carried(item::Injection));
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 420\nexpect Clip4.mv23.content.label a3\n");
  EXPECT_TRUE(ads().inputEnabled());
  run("tap Clip4.mv23.content.key1\n" + settle() + "expect MyVar.KeyTakeArr[1] true\nexpect MyVar.FrmArr[23] true\n"
      "tap Down_btn\nexpect Clip4.mv23.box.key1.visible false\n");
  EXPECT_TRUE(carried(item::Key1));
}

// Each stroke shows its picture for 1.5 s with input held, then the cover is shut again.
TEST_F(RoomF3, PumpStrokesShowTheirPicturesInTurnAndTheThirdSetsTheClue) {
  newGameInF3();
  give({item::Pump2});
  run("tap Clip4.mv22\n");
  select(item::Pump2);
  run("tap Clip4.mv22.content.box1\nexpect MyVar.pump1_hitted true\nexpect Clip4.mv22.content.label a2\n");
  EXPECT_FALSE(carried(item::Pump2));
  EXPECT_TRUE(ads().inputEnabled());
  // With the cover still shut, a tap on the pump must not count as a stroke.
  run("tap Clip4.mv22.content.door2\nexpect MyVar.PumpCount 0\n");  // the pump waits for the cover
  for (const char* stage : {"a4", "a5", "a6"}) {
    run(std::string("tap Clip4.mv22.content.door1\ntap Clip4.mv22.content.door2\nexpect Clip4.mv22.content.label ") +
        stage + "\n");
    EXPECT_FALSE(ads().inputEnabled()) << stage;
    // The two waits straddle the 1.5 s mark: at 1490 ms the picture still stands, at 1510 ms the
    // cover is shut.
    run(std::string("wait 1490\nexpect Clip4.mv22.content.label ") + stage + "\nwait 20\n" +
        "expect Clip4.mv22.content.label a2\n");
    EXPECT_TRUE(ads().inputEnabled()) << stage;
  }
  // The third stroke sets the clue and puts the count back to 0, so a count of 3 is never seen at
  // rest.
  run("expect MyVar.PumpClue true\nexpect MyVar.PumpCount 0\n");
  strokes(3);  // a second cycle keeps the clue
  run("expect MyVar.PumpClue true\nexpect MyVar.PumpCount 0\ntap Down_btn\nexpect Clip4.mv22.box.visible true\n");
}

// An interrupted cycle starts again at the first stroke, whether by Down or by continuing a
// game saved with the close-up open; the clue, once seen, survives saving and continuing.
TEST_F(RoomF3, AnInterruptedPumpCycleStartsAgainAndTheClueSurvivesContinuing) {
  newGameInF3();
  ads().my.pump1_hitted = true;
  run("tap Clip4.mv22\n");
  strokes(2);
  // Down clears the two strokes. If they had survived, the next one would be the third and show
  // a6; a4 proves a fresh start. That stroke and the two after it complete a cycle.
  run("expect MyVar.PumpCount 2\ntap Down_btn\nexpect MyVar.PumpCount 0\ntap Clip4.mv22\n"
      "tap Clip4.mv22.content.door1\ntap Clip4.mv22.content.door2\nexpect Clip4.mv22.content.label a4\nwait 1500\n");
  strokes(2);
  run("expect MyVar.PumpCount 0\nexpect MyVar.PumpClue true\n");
  strokes(2);
  // The game goes to the background with two strokes made and the close-up open, and is then
  // continued from the menu. The close-up comes back open, so the next stroke needs no tap to open
  // it.
  run("expect MyVar.PumpCount 2\nbackground\n");
  start();
  toMenu();
  run("tap loadbtn\nexpect frame f3\nexpect MyVar.TopCount 22\nexpect MyVar.PumpCount 0\nexpect MyVar.PumpClue true\n"
      "expect Down_btn.visible true\ntap Clip4.mv22.content.door1\ntap Clip4.mv22.content.door2\n"
      "expect Clip4.mv22.content.label a4\n");
}

TEST_F(RoomF3, PumpCloseUpNoLongerOpensOnceThePumpLockIsSolved) {
  newGameInF3();
  // The solved state is written directly: pump fitted, lock done and close-up finished. The fitted
  // pump must stay visible in the room even though its close-up no longer opens.
  ads().my.pump1_hitted = true;
  ads().my.PumpDone = true;
  ads().my.FrmArr.set(22, true);
  reenter();
  run("tap Clip4.mv22\nexpect Clip4.mv22.frame 1\nexpect MyVar.downPressed false\nexpect Clip4.mv22.box.visible true\n");
}

// With any one name piece unseen the dials on HEN RI ET TA open nothing and move on.
TEST_F(RoomF3, NameLockStaysShutWhileAnyNameClueIsUnseen) {
  // Pointers to members let one loop leave out a different clue on each pass and set the other
  // three.
  bool game::MyVar::*clues[] = {&game::MyVar::NameClue1, &game::MyVar::NameClue2, &game::MyVar::NameClue3,
                                &game::MyVar::NameClue4};
  for (bool game::MyVar::*unseen : clues) {
    newGameInF3();
    for (bool game::MyVar::*clue : clues) ads().my.*clue = clue != unseen;
    // The wait of 400 ms is longer than the 300 ms in which an opening lock reaches a3, so a late
    // opening would be caught. The further tap to frame 9 shows the dial is still live, and
    // reopening finds the dials back on frame 1.
    run("tap Clip4.mv24\ntap Clip4.mv24.content.door1\nexpect Clip4.mv24.content.label a2\n" + dialsAllButLast() +
        "tap Clip4.mv24.content.d4\nexpect Clip4.mv24.content.d4.frame 8\nwait 400\n"
        "expect MyVar.NameDone false\nexpect Clip4.mv24.content.label a2\n"
        "tap Clip4.mv24.content.d4\nexpect Clip4.mv24.content.d4.frame 9\n"
        "tap Down_btn\ntap Clip4.mv24\nexpect Clip4.mv24.content.frame 1\ntap Clip4.mv24.content.door1\n"
        "expect Clip4.mv24.content.d1.frame 1\nexpect Clip4.mv24.content.d4.frame 1\n");
    EXPECT_TRUE(ads().inputEnabled());
    start();
  }
}

// Opening takes the book, finishes the close-ups of the four pieces, and offers the three
// slide pieces: the first brings item 34, the others raise its count; the third finishes the case.
TEST_F(RoomF3, NameLockOpensWithAllCluesAndGivesTheSlidePiecesOneByOne) {
  newGameInF3();
  give({item::Book});
  auto& m = ads().my;
  m.NameClue1 = m.NameClue2 = m.NameClue3 = m.NameClue4 = true;
  // The finished marks reach beyond this room: close-up 15, where NameClue3 is seen, is in room
  // "f2".
  run("tap Clip4.mv24\ntap Clip4.mv24.content.door1\n" + dialsAllButLast() +
      "tap Clip4.mv24.content.d4\nexpect MyVar.NameDone true\nexpect MyVar.FrmArr[4] true\n"
      // The dials read the name the four pieces spell.
      "expect Clip4.mv24.content.d1.syl10.text HEN\nexpect Clip4.mv24.content.d2.syl9.text RI\n"
      "expect Clip4.mv24.content.d3.syl5.text ET\nexpect Clip4.mv24.content.d4.syl8.text TA\n"
      "expect MyVar.FrmArr[15] true\nexpect MyVar.FrmArr[30] true\n");
  EXPECT_FALSE(carried(item::Book));
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 300\nexpect Clip4.mv24.content.label a3\nwait 700\nexpect Clip4.mv24.content.label a4\n");
  EXPECT_TRUE(ads().inputEnabled());
  // The pieces are taken in the order 3, 1, 2, so neither the item nor the count may depend on
  // which comes first. FrmArr[24] stays false until the third.
  run("tap Clip4.mv24.content.slidepiece3\n" + settle() + "expect MyVar.SlidepieceCount 1\n"
      "expect MyVar.SlidepieceTakeArr[3] true\nexpect MyVar.FrmArr[24] false\n");
  EXPECT_TRUE(carried(item::SlidePiece));
  run("tap Clip4.mv24.content.slidepiece1\n" + settle() + "expect MyVar.SlidepieceCount 2\n"
      "tap Clip4.mv24.content.slidepiece2\n" + settle() + "expect MyVar.SlidepieceCount 3\n"
      "expect MyVar.SlidepieceTakeCount 3\nexpect MyVar.FrmArr[24] true\n");
  EXPECT_EQ(carried(item::SlidePiece), 1);
  run("tap Down_btn\nexpect Clip4.mv24.box.frame 2\nexpect Clip4.mv24.box.slidepiece1.visible false\n"
      "expect Clip4.mv24.box.slidepiece2.visible false\nexpect Clip4.mv24.box.slidepiece3.visible false\n"
      "tap Clip4.mv24\nexpect Clip4.mv24.frame 1\n");
}

// A use whose reward a half-written record already holds still ends with input free.
TEST_F(RoomF3, ReactionsLandingOnATakenRewardReleaseInput) {
  // The flags mark the reward as taken while the slot is still unused; the script in after waits
  // out the animation and checks that the reward stays hidden.
  struct Case {
    const char* open;
    const char* slot;
    int item;
    std::function<void(game::MyVar&)> flags;
    const char* after;
  };
  const Case cases[] = {
      {"Clip4.mv21", "Clip4.mv21.content.box1", 17, [](game::MyVar& m) { m.hammerNum = 1; },
       "wait 1000\nexpect Clip4.mv21.content.label a3\nexpect Clip4.mv21.content.hammer.visible false\n"},
      {"Clip4.mv23", "Clip4.mv23.content.box1", 9, [](game::MyVar& m) { m.KeyTakeArr.set(1, true); },
       "wait 500\nexpect Clip4.mv23.content.label a3\nexpect Clip4.mv23.content.key1.visible false\n"},
  };
  for (const Case& c : cases) {
    newGameInF3();
    c.flags(ads().my);
    reenter();
    give({c.item});
    run(std::string("tap ") + c.open + "\n");
    select(c.item);
    run(std::string("tap ") + c.slot + "\n");
    // Input has to be seen held first, otherwise finding it free at the end would not prove a
    // release.
    EXPECT_FALSE(ads().inputEnabled()) << c.open;
    run(c.after);
    EXPECT_TRUE(ads().inputEnabled()) << c.open;
    start();
  }
}

}  // namespace
