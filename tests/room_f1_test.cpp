#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "room_fixture.h"

// Room "f1": its close-ups, the tube, lens and tablet placements, the new flask and the exit.
class RoomF1 : public RoomFixture {
 protected:
  void enterF1() {
    newGame();
    run("tap Right_btn\nexpect frame f1\n");
  }
  void enterWith(const Flags& flags) override {
    enterF1();
    if (flags) flags(my());
    reenter();
  }
};

class RoomF1Restore : public RoomF1, public ::testing::WithParamInterface<Restore> {};

// Every close-up and the room itself show, when built, the stage their flags call for.
const Restore kRestores[] = {
    {"SteriliserEmpty", [](game::MyVar&) {},
     "expect Clip2.mv6.box.frame 1\ntap Clip2.mv6\nexpect Clip2.mv6.content.frame 1\n"
     "expect Clip2.mv6.content.box1.visible true\n"},
    {"Flask3PlacedCutterTaken",
     [](game::MyVar& m) {
       m.FlaskHitArr.set(3, true);
       m.CutterTakeArr.set(2, true);
     },
     "expect Clip2.mv6.box.frame 2\nexpect Clip2.mv6.box.cutter2.visible false\n"
     "expect Clip2.mv6.box.brush1.visible true\ntap Clip2.mv6\nexpect Clip2.mv6.content.label a3\n"
     "expect Clip2.mv6.content.cutter2.visible false\nexpect Clip2.mv6.content.brush1.visible true\n"},
    {"TwoTubesInTheRack",
     [](game::MyVar& m) {
       m.TubeHitCount = 2;
       m.TubeHitArr.set(1, true);
       m.TubeHitArr.set(2, true);
     },
     "expect Clip2.mv7.box.Tube1.alpha 1\nexpect Clip2.mv7.box.Tube2.alpha 1\nexpect Clip2.mv7.box.Tube3.alpha 0\n"
     "tap Clip2.mv7\nexpect Clip2.mv7.boxes.frame 1\nexpect Clip2.mv7.boxes.box1.Tube2.alpha 1\n"
     "expect Clip2.mv7.boxes.box1.Tube3.alpha 0\n"},
    {"RackFullFlaskStandWaiting", [](game::MyVar& m) { m.TubeHitCount = 3; },
     "expect Clip2.mv7.box.frame 1\ntap Clip2.mv7\nexpect Clip2.mv7.boxes.label a2\n"
     "expect Clip2.mv7.boxes.box2.visible true\n"},
    {"Flask2PlacedTablet40Dropped",
     [](game::MyVar& m) {
       m.TubeHitCount = 3;
       m.FlaskHitArr.set(2, true);
       m.flask2_hitted = true;
       m.TabletHitCount = 1;
       m.TabletHitArr.set(2, true);
     },
     "expect Clip2.mv7.box.frame 2\nexpect Clip2.mv7.box.Color40.alpha 1\nexpect Clip2.mv7.box.Color39.alpha 0\n"
     "tap Clip2.mv7\nexpect Clip2.mv7.boxes.label a4\nexpect Clip2.mv7.boxes.box3.Color40.alpha 1\n"
     "expect Clip2.mv7.boxes.box3.Color41.alpha 0\nexpect Clip2.mv7.boxes.box3.Tablet40.alpha 0\n"},
    {"OneLensIn",
     [](game::MyVar& m) {
       m.LensHitCount = 1;
       m.LensHitArr.set(1, true);
     },
     "expect Clip2.mv8.box.Lens1.alpha 1\nexpect Clip2.mv8.box.Lens2.alpha 0\ntap Clip2.mv8\n"
     "expect Clip2.mv8.content.frame 1\nexpect Clip2.mv8.content.box1.Lens1.alpha 1\n"
     "expect Clip2.mv8.content.box1.Lens2.alpha 0\n"},
    {"BothLensesInPlasterStillThere", [](game::MyVar& m) { m.LensHitCount = 2; },
     "expect Clip2.mv8.box.frame 2\nexpect Clip2.mv8.box.plaster1.visible true\ntap Clip2.mv8\n"
     "expect Clip2.mv8.content.label a3\nexpect Clip2.mv8.content.plaster1.visible true\n"},
    {"WheelMounted", [](game::MyVar& m) { m.wheel1_hitted = true; },
     "expect Clip2.mv9.box.frame 2\nexpect Clip2.mv9.box.wheeler1.visible true\ntap Clip2.mv9\n"
     "expect Clip2.mv9.content.label a2\nexpect Clip2.mv9.content.wheeler1.visible true\n"},
    {"KeyRodTaken", [](game::MyVar& m) { m.keyrodNum = 1; },
     "expect Clip2.mv10.box.frame 2\ntap Clip2.mv10\nexpect Clip2.mv10.content.keyrod.visible false\n"},
    {"WeightTakenSealDissolved",
     [](game::MyVar& m) {
       m.weight1Num = 1;
       m.GreenbottleHitArr.set(2, true);
     },
     "expect Clip2.weight1.visible false\nexpect Clip2.exit.label a3\nexpect Clip2.exit.box2.visible true\n"},
};

TEST_P(RoomF1Restore, Restores) { expectRestored(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Stages, RoomF1Restore, ::testing::ValuesIn(kRestores), restoreName);

// One slot per item use: a wrong item or none changes nothing and keeps the selection; the
// right one records the use, takes the item from the bar and moves the stage on.
TEST_F(RoomF1, ItemSlotsTakeOnlyTheirItem) {
  const SlotUse uses[] = {
      {"flask 3 in the steriliser", [](game::MyVar&) {}, "Clip2.mv6", "Clip2.mv6.content.box1", item::Flask3,
       item::Flask2, [](const game::MyVar& m) { return m.FlaskHitArr.isTrue(3); },
       "expect Clip2.mv6.content.label a3\n"},
      {"flask 2 on the stand", [](game::MyVar& m) { m.TubeHitCount = 3; }, "Clip2.mv7", "Clip2.mv7.boxes.box2",
       item::Flask2, item::Flask3, [](const game::MyVar& m) { return m.FlaskHitArr.isTrue(2); },
       "expect Clip2.mv7.boxes.label a4\n"},
      {"wheel on the valve", [](game::MyVar&) {}, "Clip2.mv9", "Clip2.mv9.content.box1", item::Wheel, item::Wheeler,
       [](const game::MyVar& m) { return m.wheel1_hitted; }, "expect Clip2.mv9.content.label a2\n"},
      {"green bottle 3 on the seal", [](game::MyVar&) {}, "", "Clip2.exit.box1", item::GreenBottle3, item::GasFiller,
       [](const game::MyVar& m) { return m.GreenbottleHitArr.isTrue(2); }, "expect Clip2.exit.label a3\n"},
  };
  for (const SlotUse& use : uses) expectSlotTakesOnlyItsItem(use);
}

// The pickups of the room and its close-ups: each gives its item once and the last one of a
// close-up finishes it. Leaving the steriliser between its two keeps it open for the second.
TEST_F(RoomF1, PickupsGiveTheirItemsAndFinishTheirCloseUps) {
  enterF1();
  my().FlaskHitArr.set(3, true);
  my().LensHitCount = 2;
  my().wheel1_hitted = true;
  reenter();
  run("tap Clip2.weight1\n" + settle());
  EXPECT_EQ(carried(item::Weight), 1);
  run("tap Clip2.mv6\ntap Clip2.mv6.content.cutter2\n" + settle() + "tap Down_btn\n"
      "expect Clip2.mv6.box.cutter2.visible false\nexpect Clip2.mv6.box.brush1.visible true\n");
  EXPECT_TRUE(my().FrmArr.isFalse(6));
  run("tap Clip2.mv6\nexpect MyVar.TopCount 6\ntap Clip2.mv6.content.brush1\n" + settle() +
      "tap Down_btn\n");
  struct Take {
    const char* open;
    const char* pickup;
    int item, closeUp;
  };
  for (const Take& t : {Take{"Clip2.mv8", "Clip2.mv8.content.plaster1", 54, 8},
                        Take{"Clip2.mv9", "Clip2.mv9.content.wheeler1", 13, 9},
                        Take{"Clip2.mv10", "Clip2.mv10.content.keyrod", 16, 10}})
    run(std::string("tap ") + t.open + "\ntap " + t.pickup + "\n" + settle() + "tap Down_btn\n");
  for (int item : {28, 50, 51, 54, 13, 16}) EXPECT_EQ(carried(item), 1) << item;
  for (int n : {6, 8, 9, 10}) EXPECT_TRUE(my().FrmArr.isTrue(n)) << n;
  reenter();
  run("expect Clip2.weight1.visible false\nexpect Clip2.mv6.box.brush1.visible false\n"
      "expect Clip2.mv8.box.plaster1.visible false\nexpect Clip2.mv9.box.wheeler1.visible false\n"
      "expect Clip2.mv10.box.frame 2\n");
  for (const char* spot : {"Clip2.mv6", "Clip2.mv8", "Clip2.mv9", "Clip2.mv10"})
    run(std::string("tap ") + spot + "\nexpect MyVar.TopCount 0\n");
  EXPECT_EQ(carried(item::Cutter2), 1);
}

// Two tubes carried fill places 1 and 2, counting down on the item until it leaves the bar; a
// third fills place 3 and 100 ms after it has faded in the rack gives way to the flask stand.
// Flask 2 hands out the new flask once, and tablets find no place before "a4".
TEST_F(RoomF1, TubesFillTheRackThenFlaskTwoHandsOutTheNewFlaskOnce) {
  enterF1();
  givePiece(game::Counted::Tube);
  givePiece(game::Counted::Tube);
  give({item::Flask2, item::Tablet1});
  run("tap Clip2.mv7\ntap pannals.content.md10\ntap Clip2.mv7.boxes.box1\nwait 450\n"
      "expect Clip2.mv7.boxes.box1.Tube1.alpha 1\nexpect pannals.content.md10.txt.stext.text 1\n");
  // The tablet flask is not armed yet: a tablet finds nothing at the tube stage.
  run("tap pannals.content.md39\n");
  session->runtime.run([&] { ads().pieces.TabletHitChkFun(); });
  EXPECT_TRUE(my().TabletHitArr.isFalse(1));
  run("tap pannals.content.md10\ntap Clip2.mv7.boxes.box1\nwait 450\nexpect Clip2.mv7.boxes.box1.Tube2.alpha 1\n");
  EXPECT_EQ(carried(item::Tube), 0);
  EXPECT_EQ(my().TubeHitCount, 2);
  run("tap Clip2.mv7.boxes.box1\nexpect Clip2.mv7.boxes.box1.Tube3.alpha 0\n");  // no tube left
  givePiece(game::Counted::Tube);
  run("tap pannals.content.md10\ntap Clip2.mv7.boxes.box1\nwait 400\nexpect Clip2.mv7.boxes.frame 1\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 100\nexpect Clip2.mv7.boxes.label a2\n");
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_TRUE(my().TubeHitArr.isTrue(3));

  run("tap pannals.content.md39\n");
  session->runtime.run([&] { ads().pieces.TabletHitChkFun(); });
  EXPECT_TRUE(my().TabletHitArr.isFalse(1));
  run("tap pannals.content.md20\ntap Clip2.mv7.boxes.box2\nwait 500\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 400\nexpect Clip2.mv7.boxes.label a4\n" + settle());
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_EQ(carried(item::NewFlask), 1);
  EXPECT_TRUE(my().flask2_hitted);
  run("tap Down_btn\nexpect Clip2.mv7.box.frame 2\ntap Clip2.mv7\nexpect Clip2.mv7.boxes.label a4\n" + settle());
  EXPECT_EQ(carried(item::NewFlask), 1);
  EXPECT_TRUE(ads().inputEnabled());
}

// Each tablet shows its own well's colour whatever the order; anything else is refused. The
// clue counts as seen only once the third colour has been revealed.
TEST_F(RoomF1, TabletsRevealTheirColoursOneByOneAndTheClueAfterTheThird) {
  enterF1();
  my().TubeHitCount = 3;
  my().FlaskHitArr.set(2, true);
  my().flask2_hitted = true;
  give({item::Tablet2, item::Tablet1, item::Tablet3, item::GreenBottle3});
  reenter();
  run("tap Clip2.mv7\nexpect Clip2.mv7.boxes.label a4\n");
  run("tap pannals.content.md62\ntap Clip2.mv7.boxes.box3\nexpect pannals.content.md62.frame 2\n");
  EXPECT_EQ(my().TabletHitCount, 0);
  EXPECT_EQ(carried(item::GreenBottle3), 1);
  run("tap pannals.content.md40\ntap Clip2.mv7.boxes.box3\n" + settle() +
      "expect Clip2.mv7.boxes.box3.Color40.alpha 1\nexpect Clip2.mv7.boxes.box3.Color39.alpha 0\n");
  EXPECT_FALSE(ads().inputEnabled());  // the square iris is still opening
  run("wait 700\n");
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_EQ(carried(item::Tablet2), 0);
  EXPECT_TRUE(my().TabletHitArr.isTrue(2));
  run("tap pannals.content.md41\ntap Clip2.mv7.boxes.box3\nwait 1500\n");
  run("tap pannals.content.md39\ntap Clip2.mv7.boxes.box3\nwait 1499\n");
  EXPECT_FALSE(my().TabletClue);
  run("wait 1\nexpect MyVar.TabletClue true\nexpect Clip2.mv7.boxes.box3.Color39.alpha 1\n"
      "expect Clip2.mv7.boxes.box3.Color41.alpha 1\n");
  EXPECT_EQ(my().TabletHitCount, 3);
  // Closing and reopening shows the three colours; the close-up stays open for the lock's sake.
  // A game saved while the last colour was still opening has the clue once the wells show.
  my().TabletClue = false;
  run("tap Down_btn\nexpect Clip2.mv7.box.Color41.alpha 1\ntap Clip2.mv7\nexpect MyVar.TopCount 7\n"
      "expect Clip2.mv7.boxes.box3.Color40.alpha 1\nexpect MyVar.TabletClue true\n");
}

// Two lenses, one per tap, each revealed by a circle; 700 ms later input is back, and 200 ms
// after the second the lamp lights and offers the plaster.
TEST_F(RoomF1, LensesFillTheLampAndItLightsUp) {
  enterF1();
  for (int i = 0; i < 2; ++i) givePiece(game::Counted::Lens);
  run("tap Clip2.mv8\ntap pannals.content.md53\ntap Clip2.mv8.content.box1\n"
      "expect Clip2.mv8.content.box1.Lens1.alpha 1\nexpect pannals.content.md53.txt.stext.text 1\nwait 700\n");
  EXPECT_TRUE(ads().inputEnabled());
  run("tap pannals.content.md53\ntap Clip2.mv8.content.box1\nwait 700\nexpect Clip2.mv8.content.frame 1\n");
  EXPECT_EQ(carried(item::Lens), 0);
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 200\nexpect Clip2.mv8.content.frame 2\nwait 300\nexpect Clip2.mv8.content.label a3\n");
  EXPECT_TRUE(ads().inputEnabled());
  run("tap Clip2.mv8.content.plaster1\n" + settle());
  EXPECT_EQ(carried(item::Plaster), 1);
}

// The colour and lens reveals open with the strong (quintic) ease-out: well before half
// their 700 ms they stand almost fully open, further than a cubic or quadratic curve gets.
TEST_F(RoomF1, RevealsOpenWithTheStrongEaseOut) {
  enterF1();
  my().TubeHitCount = 3;
  my().FlaskHitArr.set(2, true);
  my().flask2_hitted = true;
  give({item::Tablet2});
  givePiece(game::Counted::Lens);
  reenter();
  auto progress = [&](const char* path) {
    platform::DisplayObject* revealed = platform::findByPath(ads(), path);
    return revealed && revealed->iris ? revealed->iris->progress : -1.0;
  };
  // 320..340 ms of 700 on the 20 ms frame ticks: quintic 0.953..0.964, cubic at most 0.864.
  run("tap Clip2.mv7\ntap pannals.content.md40\ntap Clip2.mv7.boxes.box3\nwait 1140\n");  // fades 800 ms first
  const double colour = progress("Clip2.mv7.boxes.box3.Color40");
  EXPECT_GT(colour, 0.945);
  EXPECT_LT(colour, 0.97);
  run("wait 1000\ntap Down_btn\ntap Clip2.mv8\ntap pannals.content.md53\ntap Clip2.mv8.content.box1\nwait 340\n");
  const double lens = progress("Clip2.mv8.content.box1.Lens1");
  EXPECT_GT(lens, 0.945);
  EXPECT_LT(lens, 0.97);
}

// A reaction that lands on a stage further on than it expects, because later flags are
// already set, always leaves input free.
TEST_F(RoomF1, ReactionsThatSkipAheadReleaseInput) {
  struct Row {
    const char* what;
    std::function<void(game::MyVar&)> flags;
    int item;
    const char* open;
    const char* slot;
    const char* lands;
  };
  const Row rows[] = {
      {"third tube with the flask already placed",
       [](game::MyVar& m) {
         m.TubeHitCount = 2;
         m.TubeHitArr.set(1, true);
         m.TubeHitArr.set(2, true);
         m.FlaskHitArr.set(2, true);
         m.flask2_hitted = true;
       },
       10, "Clip2.mv7", "Clip2.mv7.boxes.box1", "expect Clip2.mv7.boxes.label a4\n"},
      {"third tube with the new flask still owed",
       [](game::MyVar& m) {
         m.TubeHitCount = 2;
         m.TubeHitArr.set(1, true);
         m.TubeHitArr.set(2, true);
         m.FlaskHitArr.set(2, true);
       },
       10, "Clip2.mv7", "Clip2.mv7.boxes.box1", "expect Clip2.mv7.boxes.label a4\n"},
      {"wheel with the wheeler already taken", [](game::MyVar& m) { m.wheeler1Num = 1; }, 8, "Clip2.mv9",
       "Clip2.mv9.content.box1", "expect Clip2.mv9.content.wheeler1.visible false\n"},
      {"flask 3 with cutter and brush already taken",
       [](game::MyVar& m) {
         m.CutterTakeArr.set(2, true);
         m.brush1Num = 1;
       },
       49, "Clip2.mv6", "Clip2.mv6.content.box1", "expect Clip2.mv6.content.brush1.visible false\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    start();
    enterF1();
    row.flags(my());
    if (row.item == 10) givePiece(game::Counted::Tube);
    else give(row.item);
    reenter();
    run(std::string("tap ") + row.open + "\ntap pannals.content.md" + std::to_string(row.item) + "\ntap " + row.slot +
        "\nwait 2000\n" + row.lands);
    EXPECT_TRUE(ads().inputEnabled());
  }
  EXPECT_EQ(carried(item::NewFlask), 0);  // the last row placed no flask: nothing is handed out
}

// The gas filler opens the door only after green bottle 3 has dissolved the seal. Then the
// arrows go, the clock stops, the game is marked over and the end page shows the score.
TEST_F(RoomF1, TheExitLeadsThroughItsSequenceToTheEndPageWithTheScore) {
  enterF1();
  give({item::GreenBottle3, item::GasFiller});
  run("wait 3000\n");
  // Where the gas inlet takes the filler later, the shut door takes nothing.
  run("tap pannals.content.md63\n");
  const platform::Point inlet{164 + 92 + 28, 168 + 236 + 38};
  session->tap(inlet);
  EXPECT_FALSE(my().gasfiller_hitted);
  run("tap pannals.content.md62\ntap Clip2.exit.box1\nwait 800\nexpect Clip2.exit.label a3\n");
  const int score = ads().f.score;
  run("tap pannals.content.md63\ntap Clip2.exit.box2\n");
  EXPECT_TRUE(my().gasfiller_hitted);
  EXPECT_TRUE(ads().f.gameStatus);
  EXPECT_FALSE(ads().inputEnabled());
  run("expect Right_btn.visible false\nexpect Left_btn.visible false\nwait 1200\nexpect frame f1\n");
  EXPECT_EQ(ads().f.score, score);  // the clock stopped with the exit
  run("wait 100\nexpect frame finalpages\nexpect total_txt.text " + std::to_string(score) + "\n");
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_EQ(my().lastFrame, 10);
}

// The sound options panel covers the room, so the exit cannot be used while it is open, and
// the exit unwires the sound button, so the panel cannot be opened during the end sequence:
// in every order the next game's clock runs.
TEST_F(RoomF1, TheSoundPanelNeverOutlastsTheExitIntoTheNextGame) {
  for (const bool panelFirst : {true, false}) {
    SCOPED_TRACE(panelFirst ? "panel open when the exit is tapped" : "panel asked for during the end sequence");
    start();
    enterF1();
    my().GreenbottleHitArr.set(2, true);
    give({item::GasFiller});
    reenter();
    run("tap pannals.content.md63\n");
    if (panelFirst) {
      run("tap mute_btn\nwait 300\ntap Clip2.exit.box2\n");
      EXPECT_FALSE(my().gasfiller_hitted) << "the exit was used through the open panel";
      run("tap mute_bg.cls\nwait 900\nexpect pannals.content.md63.frame 2\n");
    }
    run("tap Clip2.exit.box2\n");
    ASSERT_TRUE(my().gasfiller_hitted);
    if (!panelFirst) {
      run("wait 400\ntap mute_btn\nwait 300\n");
      EXPECT_FALSE(ads().f.mutStart);
    }
    run("wait 1500\nexpect frame finalpages\ntap again_btn\nwait 10\ntap play_btn\ntap next_btn\nexpect frame main\n"
        "wait 3000\nexpect tmt.timer_txt.text 00:03\n");
    EXPECT_FALSE(ads().f.gametimePause);
  }
}

// A game saved after the exit was used continues straight to the end page, clock stopped.
TEST_F(RoomF1, AGameSavedAfterTheExitContinuesOnTheEndPage) {
  enterF1();
  give({item::GreenBottle3, item::GasFiller});
  run("tap pannals.content.md62\ntap Clip2.exit.box1\nwait 800\ntap pannals.content.md63\ntap Clip2.exit.box2\n"
      "wait 100\nbackground\n");
  start();
  toMenu();
  run("tap loadbtn\nexpect frame finalpages\n");
  const int seconds = ads().f.timerunss;
  run("wait 3000\n");
  EXPECT_EQ(ads().f.timerunss, seconds);
}

namespace {

// Advert hooks that count the calls of the exit's seam.
struct CountingAdverts : game::AdvertHooks {
  int stops = 0;
  void stopAdvertTick(game::MainTimeline&) override { ++stops; }
};

}  // namespace

TEST(RoomF1Adverts, TheExitStopsTheAdvertTickOnce) {
  platform::Runtime runtime(QB_ASSETS_DIR);
  platform::AppLifecycle lifecycle;
  platform::SilentSound sound;
  platform::ScriptedNetworkInfo network;
  const auto dataDir = std::filesystem::temp_directory_path() / ("qb-f1-adverts-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  game::GameServices services{runtime, sound, lifecycle, network, dataDir, {}};
  CountingAdverts adverts;
  game::Game game(services, adverts);
  game::MainTimeline& ads = game.ads();
  runtime.advanceBy(10100);
  runtime.run([&] { ads.playNow1(); });
  runtime.run([&] { ads.nxtpage(); });
  runtime.run([&] {
    ads.gotoAndStop("f1");
    ads.my.GreenbottleHitArr.set(2, true);
    ads.bar.subtakeInv(63);
  });
  runtime.advanceBy(900);
  runtime.run([&] { ads.gotoAndStop("main"); });
  runtime.run([&] { ads.gotoAndStop("f1"); });
  auto tapOn = [&](const std::string& path) {
    const platform::Point p = platform::findByPath(ads, path)->boundsIn(nullptr).centre();
    runtime.pointerDown(p);
    runtime.pointerUp(p);
  };
  tapOn("pannals.content.md63");
  EXPECT_EQ(adverts.stops, 0);
  tapOn("Clip2.exit.box2");
  EXPECT_EQ(adverts.stops, 1);
  EXPECT_TRUE(ads.f.gameStatus);
  runtime.advanceBy(1500);
  EXPECT_EQ(ads.currentLabel(), "finalpages");
  EXPECT_EQ(adverts.stops, 1);
  std::filesystem::remove_all(dataDir);
}
