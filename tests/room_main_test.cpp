/*
 * Plays the opening room "main" through scripted taps and checks both the screen and the saved
 * record. A table of recorded flags first checks which stage the room and its close-ups are
 * rebuilt at. The later tests play the puzzles by hand: items go into the bar, get selected and
 * are tapped onto slots, then the script waits out the reaction. Flags written straight into the
 * record show up on clips already built only after reenter(), while slots, dials and newly opened
 * close-ups read them when tapped. That is why some tests call reenter() after setting flags and
 * others do not.
 */
#include <gtest/gtest.h>

#include <functional>

#include "room_fixture.h"

namespace {

class RoomMain : public RoomFixture {
 protected:
  // A new game already stands in this room, so no arrows are tapped first. The flags are written
  // after the clips were built, so reenter() must come last: it leaves and returns, and the clips
  // are then built from the changed record.
  void enterWith(const Flags& flags) override {
    newGame();
    if (flags) flags(my());
    reenter();
  }
  // Gives the live object behind a path, for numbers such as rotation or scale that are compared
  // in C++ instead of in a script.
  platform::DisplayObject& at(const std::string& path) { return ads().object(path); }
};

class RoomMainRestore : public RoomMain, public ::testing::WithParamInterface<Restore> {};

// In each row the flags are recorded, the room is rebuilt, and then the script runs: usually the
// look from the room first, then a tap and the stage the close-up lands on. The name becomes part
// of the test's name, so it must be unique in this table as well as plain letters and digits.
const Restore kRestores[] = {
    {"CabinetShut", [](game::MyVar&) {},
     "expect Clip1.mv1.box.frame 1\ntap Clip1.mv1\nexpect Clip1.mv1.content.frame 1\n"},
    {"CabinetDoorOpen", [](game::MyVar& m) { m.OpenArr.set(7, true); },
     "expect Clip1.mv1.box.frame 2\ntap Clip1.mv1\nexpect Clip1.mv1.content.label a2\n"
     "expect Clip1.mv1.content.ncNew.alpha 0\n"},
    {"StrongboxOpen",
     [](game::MyVar& m) {
       m.OpenArr.set(7, true);
       // The rod's flag comes on top of the open door: door alone gives box frame 2 and label a2,
       // both together give frame 3 and label a4.
       m.steelrod_hitted = true;
     },
     "expect Clip1.mv1.box.frame 3\nexpect Clip1.mv1.box.battery.visible true\ntap Clip1.mv1\n"
     "expect Clip1.mv1.content.label a4\nexpect Clip1.mv1.content.battery.visible true\n"},
    // A record written half-way: the battery taken but the close-up not marked finished.
    {"BatteryTakenNotFinished",
     [](game::MyVar& m) {
       m.OpenArr.set(7, true);
       m.steelrod_hitted = true;
       m.batteryNum = 1;
     },
     "expect Clip1.mv1.box.battery.visible false\ntap Clip1.mv1\nexpect Clip1.mv1.content.label a4\n"
     "expect Clip1.mv1.content.battery.visible false\n"},
    {"ViewerEmpty", [](game::MyVar&) {}, "tap Clip1.mv2\nexpect Clip1.mv2.content.frame 1\n"},
    {"ViewerLensIn", [](game::MyVar& m) { m.zoomlens_hitted = true; },
     "tap Clip1.mv2\nexpect Clip1.mv2.content.label a2\nexpect Clip1.mv2.content.lens.visible true\n"},
    {"FlaskPlaced", [](game::MyVar& m) { m.FlaskHitArr.set(1, true); },
     "tap Clip1.mv3\nexpect Clip1.mv3.content.label a3\nexpect Clip1.mv3.content.flask2.visible true\n"},
    {"FlaskTakenNotFinished",
     [](game::MyVar& m) {
       m.FlaskHitArr.set(1, true);
       // The flask counts as taken while FrmArr 3 stays unset, so the close-up must still open,
       // only without flask2 and its two companions.
       m.FlaskTakeArr.set(2, true);
     },
     "tap Clip1.mv3\nexpect Clip1.mv3.content.label a3\nexpect Clip1.mv3.content.flask2.visible false\n"
     "expect Clip1.mv3.content.fk1.visible false\nexpect Clip1.mv3.content.fk2.visible false\n"},
    {"StandAndBottleIn",
     [](game::MyVar& m) {
       m.StandHitArr.set(3, true);
       // The close-up needs both flags. StandOnlyIn below sets just the first, and there the box
       // stays on frame 1 and does not open.
       m.GulcosebottleHitArr.set(1, true);
     },
     "expect Clip1.mv4.ncNew1.alpha 1\nexpect Clip1.mv4.ncNew2.alpha 1\nexpect Clip1.mv4.box.frame 2\n"
     "tap Clip1.mv4.box\nexpect Clip1.mv4.frame 2\nexpect MyVar.NameClue4 false\n"},
    {"SmallDoorOpen",
     [](game::MyVar& m) {
       m.StandHitArr.set(3, true);
       m.GulcosebottleHitArr.set(1, true);
       // With the small door already open, opening the close-up goes straight to a3 and records
       // NameClue4 itself. The row above stops at frame 2, where the clue is not yet given.
       m.OpenArr.set(6, true);
     },
     "tap Clip1.mv4.box\nexpect Clip1.mv4.label a3\nexpect MyVar.NameClue4 true\n"},
    {"CabinetDoneWith",
     [](game::MyVar& m) {
       m.StandHitArr.set(3, true);
       m.GulcosebottleHitArr.set(1, true);
       // The finished mark outranks the two flags before it: the box is back on frame 1 and a tap
       // no longer opens it.
       m.FrmArr.set(4, true);
     },
     "expect Clip1.mv4.box.frame 1\ntap Clip1.mv4.box\nexpect Clip1.mv4.frame 1\n"},
    {"StandOnlyIn", [](game::MyVar& m) { m.StandHitArr.set(3, true); },
     "expect Clip1.mv4.ncNew1.alpha 1\nexpect Clip1.mv4.ncNew2.alpha 0\nexpect Clip1.mv4.box.frame 1\n"
     "tap Clip1.mv4.box\nexpect Clip1.mv4.frame 1\n"},
    {"LockerShut", [](game::MyVar&) {},
     "expect Clip1.mv5.box.frame 1\ntap Clip1.mv5\nexpect Clip1.mv5.content.frame 1\n"},
    {"LockerSolvedOneTabletTaken",
     [](game::MyVar& m) {
       m.SlideDone = true;
       // Tablets are hidden one by one by their own flags, so taking the second must leave the
       // first and third in view.
       m.TabletTakeArr.set(2, true);
     },
     "expect Clip1.mv5.box.frame 2\nexpect Clip1.mv5.box.tablet2.visible false\n"
     "expect Clip1.mv5.box.tablet1.visible true\ntap Clip1.mv5\nexpect Clip1.mv5.content.label a4\n"
     "expect Clip1.mv5.content.tablet2.visible false\nexpect Clip1.mv5.content.tablet3.visible true\n"},
};

TEST_P(RoomMainRestore, Restores) { expectRestored(GetParam()); }
// Makes one test per row, named like Stages/RoomMainRestore.Restores/CabinetShut, so a failure
// points at its stage.
INSTANTIATE_TEST_SUITE_P(Stages, RoomMainRestore, ::testing::ValuesIn(kRestores), restoreName);

TEST_F(RoomMain, TeethAndTinctureAreTakenOnceAndStayGone) {
  newGame();
  run("tap Clip1.teeth1\n" + settle() + "tap Clip1.tincture\n" + settle() + "expect MyVar.TeethTakeArr[1] true\n"
      "expect MyVar.tinctureNum 1\n");
  EXPECT_TRUE(carried(item::Teeth1) && carried(item::Tincture));
  // Until here the two objects could be hidden merely by the take. Rebuilding the room proves that
  // the record alone keeps them away.
  reenter();
  run("expect Clip1.teeth1.visible false\nexpect Clip1.tincture.visible false\n");
}

// Each slot ignores a wrong item and an empty hand: nothing used, the selection kept.
TEST_F(RoomMain, SlotsRefuseAWrongItemAndKeepTheSelection) {
  newGame();
  // The slot in mv1 is reached at stage a2, behind the door, so the door is recorded as open
  // before the loop starts.
  ads().my.OpenArr.set(7, true);
  reenter();
  give({item::Teeth1});
  struct Slot {
    const char* open;
    const char* slot;
  };
  // The last slot lies in the room view itself. Its null `open` skips both the opening tap and the
  // Down_btn tap that would close a close-up.
  for (const Slot& s : {Slot{"Clip1.mv1", "Clip1.mv1.content.box1"}, Slot{"Clip1.mv2", "Clip1.mv2.content.box1"},
                        Slot{"Clip1.mv3", "Clip1.mv3.content.box1"}, Slot{nullptr, "Clip1.mv4.box1"}}) {
    if (s.open) run(std::string("tap ") + s.open + "\n");
    run(std::string("tap ") + s.slot + "\n");  // nothing selected
    select(item::Teeth1);
    run(std::string("tap ") + s.slot + "\nexpect pannals.content.md6.frame 2\n");
    EXPECT_TRUE(carried(item::Teeth1)) << s.slot;
    EXPECT_TRUE(ads().inputEnabled()) << s.slot;
    // A second tap on the icon deselects it. Without this the next round's "nothing selected" tap
    // would carry the teeth, and its select() would drop them instead of picking them up.
    select(item::Teeth1);  // let go
    if (s.open) run("tap Down_btn\n");
  }
  const auto& m = ads().my;
  EXPECT_FALSE(m.steelrod_hitted || m.zoomlens_hitted || m.FlaskHitArr.isTrue(1) || m.StandHitArr.isTrue(3));
}

TEST_F(RoomMain, SteelRodTurnsBothLatchesThenTheBatteryFinishesTheCabinet) {
  newGame();
  give({item::SteelRod});
  run("tap Clip1.mv1\ntap Clip1.mv1.content.open7door\nexpect MyVar.OpenArr[7] true\n"
      "expect Clip1.mv1.content.label a2\n");
  select(item::SteelRod);
  run("tap Clip1.mv1.content.box1\nexpect MyVar.steelrod_hitted true\n");
  EXPECT_FALSE(carried(item::SteelRod));
  // Input stays locked from the use until the stage a4 is reached. The waits below add up to 2220,
  // 2540, 3140 and 4340 ms, each placed just after the step it checks, so a changed duration in
  // the animation means changing them too.
  EXPECT_FALSE(ads().inputEnabled());
  // Iris 0.7 s, a pause of 0.8 s, the first latch 0.7 s; then the rod moves to the second.
  run("wait 2220\n");
  EXPECT_DOUBLE_EQ(at("Clip1.mv1.content.d1").rotation, 180);
  run("wait 320\nexpect Clip1.mv1.content.ncNew.x 310\nexpect Clip1.mv1.content.d1.alpha 1\nwait 600\n");
  EXPECT_DOUBLE_EQ(at("Clip1.mv1.content.d2").rotation, 180);
  // Both latches stay in view, turned open, so the front never shows a bare socket.
  EXPECT_DOUBLE_EQ(at("Clip1.mv1.content.d1").alpha, 1);
  EXPECT_DOUBLE_EQ(at("Clip1.mv1.content.d2").alpha, 1);
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 1200\nexpect Clip1.mv1.content.label a4\n");
  EXPECT_TRUE(ads().inputEnabled());
  // Taking the battery is what sets FrmArr 1. From then on the box keeps its open look on frame 3,
  // but tapping mv1 leaves it on frame 1.
  run("tap Clip1.mv1.content.battery\n" + settle() + "expect MyVar.batteryNum 1\nexpect MyVar.FrmArr[1] true\n");
  EXPECT_TRUE(carried(item::Battery));
  run("tap Down_btn\nexpect Clip1.mv1.box.frame 3\nexpect Clip1.mv1.box.battery.visible false\n"
      "tap Clip1.mv1\nexpect Clip1.mv1.frame 1\n");
}

// A use whose reward a half-written record already holds still ends with input free.
TEST_F(RoomMain, ReactionsLandingOnATakenRewardReleaseInput) {
  struct Case {
    const char* open;
    int item;
    std::function<void(game::MyVar&)> flags;
    const char* after;
  };
  // Each row records the reward as taken but leaves the slot unused, so the item is still accepted
  // and its reaction runs to the end. The first wait is 5000 ms because the two latches take over
  // 4 seconds.
  const Case cases[] = {
      {"Clip1.mv1", 43,
       [](game::MyVar& m) {
         m.OpenArr.set(7, true);
         m.batteryNum = 1;
       },
       "wait 5000\nexpect Clip1.mv1.content.label a4\nexpect Clip1.mv1.content.battery.visible false\n"},
      {"Clip1.mv3", 22, [](game::MyVar& m) { m.FlaskTakeArr.set(2, true); },
       "wait 1500\nexpect Clip1.mv3.content.label a3\nexpect Clip1.mv3.content.flask2.visible false\n"},
  };
  for (const Case& c : cases) {
    newGame();
    c.flags(ads().my);
    reenter();
    give({c.item});
    run(std::string("tap ") + c.open + "\n");
    select(c.item);
    run(std::string("tap ") + c.open + ".content.box1\n");
    EXPECT_FALSE(ads().inputEnabled()) << c.open;
    run(c.after);
    EXPECT_TRUE(ads().inputEnabled()) << c.open;
    // Starts afresh after each case, so the next newGame() carries over neither flags nor items.
    start();
  }
}

TEST_F(RoomMain, FlaskOneDistilsIntoFlaskTwo) {
  newGame();
  give({item::Flask1});
  run("tap Clip1.mv3\n");
  select(item::Flask1);
  // The use is recorded at the tap itself, before the animation has run; the label a3 and free
  // input follow only after the wait.
  run("tap Clip1.mv3.content.box1\nexpect MyVar.FlaskHitArr[1] true\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 1400\nexpect Clip1.mv3.content.label a3\n");
  EXPECT_TRUE(ads().inputEnabled());
  run("tap Clip1.mv3.content.flask2\n" + settle() + "expect MyVar.FlaskTakeArr[2] true\nexpect MyVar.FrmArr[3] true\n"
      "expect Clip1.mv3.content.fk1.visible false\n");
  EXPECT_TRUE(carried(item::Flask2));
  EXPECT_FALSE(carried(item::Flask1));
}

// Lens placed, carried over the film: a tap away from the number zooms without the clue, a
// second tap zooms back, a tap on the number (through the clue spot lying over the film) finds it.
TEST_F(RoomMain, ZoomLensSearchesTheFilmForTheNumber) {
  newGame();
  give({item::ZoomLens});
  run("tap Clip1.mv2\n");
  select(item::ZoomLens);
  run("tap Clip1.mv2.content.box1\nwait 400\nexpect Clip1.mv2.content.label a2\nexpect MyVar.zoomlens_hitted true\n");
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_FALSE(carried(item::ZoomLens));
  platform::DisplayObject& film = at("Clip1.mv2.content.bg");
  run("move 100 100\ntapxy 200 300\nwait 500\nexpect Clip1.mv2.content.lens.x 366\n");
  EXPECT_DOUBLE_EQ(film.scaleX, 1);  // lens and film wait for the lens to be taken
  // Once taken, the lens follows the pointer, and a tap hides it and zooms by 2.5 about the tapped
  // point. The film rests at x -6, y 0, so a tap at 200, 300 hits film point 206, 300, and 200 -
  // 206 * 2.5 = -315 and 300 - 300 * 2.5 = -450 keep that point under the pointer.
  run("tap Clip1.mv2.content.lens\nmove 150 220\nexpect Clip1.mv2.content.lens.x 150\n"
      "expect Clip1.mv2.content.lens.y 220\ntapxy 200 300\nexpect Clip1.mv2.content.lens.visible false\n"
      "wait 500\nexpect Clip1.mv2.content.bg.x -315\nexpect Clip1.mv2.content.bg.y -450\n"
      "expect MyVar.XrayClue2 false\n");
  EXPECT_DOUBLE_EQ(film.scaleX, 2.5);
  run("tapxy 100 500\nwait 500\nexpect Clip1.mv2.content.bg.x -6\nexpect Clip1.mv2.content.bg.y 0\n"
      "expect Clip1.mv2.content.lens.visible true\nexpect Clip1.mv2.content.lens.x 100\n"
      "expect Clip1.mv2.content.hit1.visible true\n");
  EXPECT_DOUBLE_EQ(film.scaleY, 1);
  // The clue is recorded at the tap, before the zoom has finished, which is why it is checked
  // ahead of the wait.
  run("tapxy 322 142\nexpect MyVar.XrayClue2 true\nexpect Clip1.mv2.content.hit1.visible false\nwait 500\n");
  EXPECT_DOUBLE_EQ(film.scaleX, 2.5);
  // Left unsolved: the lens comes back, and the next opening asks for it again.
  run("tap Down_btn\n" + settle() + "expect MyVar.zoomlens_hitted false\ntap Clip1.mv2\n"
      "expect Clip1.mv2.content.frame 1\n");
  EXPECT_TRUE(carried(item::ZoomLens));
}

// Leaving while the film is still zooming: the zoom's end and the lens must not reach the
// discarded close-up.
TEST_F(RoomMain, LeavingDuringTheZoomTouchesNothingLeftBehind) {
  newGame();
  // No reenter() is needed here, because the close-up is built from the flag when it is opened.
  ads().my.zoomlens_hitted = true;
  // Leaves 200 ms into a zoom that the search test gives 500 ms, then moves, waits past the zoom's
  // end and taps, so that a leftover timer or pointer handler would show itself.
  run("tap Clip1.mv2\ntap Clip1.mv2.content.lens\ntapxy 322 142\nwait 200\ntap Down_btn\n"
      "expect Clip1.mv2.frame 1\nmove 300 300\nwait 600\ntapxy 250 360\n" + settle());
  // The lens was never given in this test; it comes into the bar because leaving takes back the
  // recorded placement.
  EXPECT_TRUE(carried(item::ZoomLens));
  EXPECT_TRUE(ads().inputEnabled());
  run("tap Clip1.mv2\nexpect Clip1.mv2.content.frame 1\nexpect Clip1.mv2.content.bg.x -6\n");
}

TEST_F(RoomMain, StandThenBottleMakeTheBedsideCabinetLiveAtOnce) {
  newGame();
  give({item::Stand, item::GlucoseBottle2});
  // The stand's third place takes it only after the other two; the bottle only after the stand.
  select(item::Stand);
  run("tap Clip1.mv4.box1\nexpect pannals.content.md3.frame 2\n");
  select(item::GlucoseBottle2);
  run("tap Clip1.mv4.box1\nexpect pannals.content.md33.frame 2\n");
  // This second tap lets the bottle go, so that nothing is selected when the stand is picked
  // below.
  select(item::GlucoseBottle2);
  // Set without reenter(): the slot looks at the first two places when it is tapped, so the
  // refused stand is now accepted.
  ads().my.StandHitArr.set(1, true);
  ads().my.StandHitArr.set(2, true);
  select(item::Stand);
  run("tap Clip1.mv4.box1\nexpect MyVar.StandHitArr[3] true\nwait 500\nexpect Clip1.mv4.ncNew1.alpha 1\n"
      "expect MyVar.stand3_hitted true\ntap Clip1.mv4.box\nexpect Clip1.mv4.frame 1\n");
  EXPECT_FALSE(carried(item::Stand));  // all three places used: the stand is gone for good
  EXPECT_TRUE(ads().inputEnabled());
  select(item::GlucoseBottle2);
  run("tap Clip1.mv4.box1\nwait 500\nexpect Clip1.mv4.ncNew2.alpha 1\n");
  EXPECT_FALSE(carried(item::GlucoseBottle2));
  // The cabinet's door now stands ajar and it alone opens the close-up: neither the blank wall
  // nor the bottle and the clamp at the stand's top take the tap.
  run("expect Clip1.mv4.box.frame 2\ntapxy 250 360\ntapxy 200 290\ntapxy 221 262\nexpect Clip1.mv4.frame 1\n"
      "tapxy 240 500\nexpect Clip1.mv4.frame 2\n"
      "expect MyVar.NameClue4 false\ntap Clip1.mv4.open6door\nexpect Clip1.mv4.label a3\n"
      "expect MyVar.OpenArr[6] true\nexpect MyVar.NameClue4 true\n");
}

// The locker's shapes open only with the slide clue seen, on whichever tap completes them.
TEST_F(RoomMain, LockerOpensOnTheCompletingTapOnlyWithTheSlideClue) {
  newGame();
  give({item::Slide1, item::Slide2, item::Slide3});
  // Each tap moves a dial one frame on from frame 1, so the settings below, 3, 5 and 1 taps, stand
  // for frames 4, 6 and 2.
  auto dial = [this](int k, int taps) {
    for (int t = 0; t < taps; ++t) run("tap Clip1.mv5.content.d" + std::to_string(k) + "\n");
  };
  run("tap Clip1.mv5\ntap Clip1.mv5.content.door1\nexpect Clip1.mv5.content.label a2\n");
  dial(1, 3);
  dial(2, 5);
  dial(3, 1);  // star, cross, triangle: all on target, but the clue is not seen
  run("wait 400\nexpect Clip1.mv5.content.label a2\nexpect MyVar.SlideDone false\n");
  // The third dial stands on frame 2, so eight more taps would make 10; it has to stop at 9.
  dial(3, 8);
  run("expect Clip1.mv5.content.d3.frame 9\n");  // a dial on its last face stays there
  run("tap Down_btn\ntap Clip1.mv5\nexpect Clip1.mv5.content.frame 1\ntap Clip1.mv5.content.door1\n"
      "expect Clip1.mv5.content.d1.frame 1\n");
  // Recording the clue opens nothing by itself. The setting is judged on a dial tap, so the dials
  // must be set again from the start.
  ads().my.SlideClue = true;
  dial(1, 3);
  dial(3, 1);
  dial(2, 5);  // the middle dial completes the setting
  // The solution is recorded and the three slides leave the bar at the completing tap, while the
  // stage a4 comes only after the wait below.
  run("expect MyVar.SlideDone true\nexpect MyVar.FrmArr[25] true\n");
  EXPECT_FALSE(carried(item::Slide1) || carried(item::Slide2) || carried(item::Slide3));
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 1000\nexpect Clip1.mv5.content.label a4\n");
  EXPECT_TRUE(ads().inputEnabled());
}

TEST_F(RoomMain, TabletsInAnyOrderFinishTheLockerWithTheThird) {
  newGame();
  ads().my.SlideDone = true;
  reenter();
  run("tap Clip1.mv5\nexpect Clip1.mv5.content.label a4\n");
  const int order[] = {3, 1, 2};
  for (int i = 0; i < 3; ++i) {
    const int num = order[i];
    run("tap Clip1.mv5.content.tablet" + std::to_string(num) + "\n" + settle());
    // The tablets' item numbers follow one another: tablet 1 is item 39, tablet 2 is 40 and tablet
    // 3 is 41.
    EXPECT_TRUE(carried(38 + num)) << "tablet " << num;
    // The finished mark depends on how many tablets are taken, not on which: with the order 3, 1,
    // 2 it must appear only after tablet 2, when i is 2.
    EXPECT_EQ(ads().my.FrmArr.isTrue(5), i == 2) << "after tablet " << num;
  }
  EXPECT_EQ(ads().my.TabletTakeCount, 3);
  run("tap Down_btn\nexpect Clip1.mv5.box.frame 2\nexpect Clip1.mv5.box.tablet1.visible false\n"
      "expect Clip1.mv5.box.tablet3.visible false\ntap Clip1.mv5\nexpect Clip1.mv5.frame 1\n");
}

}  // namespace
