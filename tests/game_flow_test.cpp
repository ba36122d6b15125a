#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game/navigation/hotspot_clip.h"
#include "game/shell/game_clock.h"
#include "game_fixture.h"

using GameFlow = GameFixture;

namespace {

// The score after `seconds` of play, at the clock's rate.
std::string scoreAfter(int seconds) { return std::to_string(seconds * game::GameClock::kPointsPerSecond); }

}  // namespace

TEST_F(GameFlow, LoaderMenuInstructionsAndRooms) {
  run("expect frame loader\nwait 5000\nexpect frame loader\nwait 5000\nexpect frame playpage\n"
      "expect loadbtn.visible false\n");
  run("tap play_btn\nexpect frame instrcutionpage\ntap next_btn\nexpect frame main\n");
  EXPECT_EQ(ads().my.lastFrame, 4);
  EXPECT_TRUE(ads().f.once);
  // The six rooms and their arrows.
  run("expect Right_btn.visible true\nexpect Left_btn.visible false\n"
      "tap Right_btn\nexpect frame f1\nexpect Left_btn.visible true\n"
      "tap Right_btn\nexpect frame f2\ntap Right_btn\nexpect frame f3\n"
      "tap Right_btn\nexpect frame f5\nexpect Right_btn.visible false\n"
      "tap Left_btn\nexpect frame f3\n");
  session->runtime.run([&] { ads().gotoAndStop("f4"); });  // reached through a door of f2
  run("expect Left_btn.visible false\ntap Right_btn\nexpect frame f2\n");
}

TEST_F(GameFlow, StartRoutineRunsOncePerPlayThrough) {
  newGame();
  run("wait 3000\nexpect Ads.timerunss 3\nexpect Ads.score " + scoreAfter(3) + "\nexpect tmt.timer_txt.text 00:03\n");
  run("tap Right_btn\ntap Left_btn\nwait 1000\nexpect Ads.timerunss 4\n");
}

TEST_F(GameFlow, ClockFormatsMinutesAndPausesWhenPlayIsNotActive) {
  newGame();
  run("wait 59000\nexpect tmt.timer_txt.text 00:59\nwait 1000\nexpect tmt.timer_txt.text 01:00\n"
      "expect Ads.score " + scoreAfter(60) + "\n");
  // Sound options open: the clock stands still until it closes.
  auto standsStill = [&](const std::string& pause, const std::string& resume) {
    run(pause + "\nwait 300\n");
    const int seconds = ads().f.timerunss, score = ads().f.score;
    run("wait 5000\n");
    EXPECT_EQ(ads().f.timerunss, seconds) << pause;
    EXPECT_EQ(ads().f.score, score) << pause;
    run(resume + "\nwait 2000\n");
    EXPECT_GT(ads().f.timerunss, seconds) << resume;
  };
  standsStill("tap mute_btn", "tap mute_bg.cls");
  run("expect mute_bg.y -850\nexpect mute_bg.cls.frame 2\n");  // the close button keeps its pressed look
  standsStill("background", "foreground");
  ads().my.Hint_clicked = true;
  run("wait 300\n");
  const int held = ads().f.timerunss;
  run("wait 5000\n");
  EXPECT_EQ(ads().f.timerunss, held);
  ads().my.Hint_clicked = false;
  ads().f.timerunss = 100 * 60 - 1;
  run("wait 1000\nexpect tmt.timer_txt.text 100:00\n");
}

TEST_F(GameFlow, SoundSwitchesAndMusicRestarts) {
  newGame();
  EXPECT_TRUE(sound->isPlaying("bgSound"));
  run("tap mute_btn\nwait 300\ntap mute_bg.bg_snd\nexpect mute_bg.bg_snd.frame 2\n");
  EXPECT_FALSE(sound->isPlaying("bgSound"));
  run("tap mute_bg.e_snd\nexpect mute_bg.e_snd.frame 2\ntap mute_bg.cls\nwait 900\n");
  sound->calls.clear();
  run("tap Right_btn\n");
  for (const auto& call : sound->calls) EXPECT_NE(call.name, "Button") << "effects are off";
  run("foreground\n");
  EXPECT_FALSE(sound->isPlaying("bgSound")) << "music is off: coming back must not start it";
  run("tap mute_btn\nwait 300\ntap mute_bg.bg_snd\nexpect mute_bg.bg_snd.frame 1\n");
  EXPECT_TRUE(sound->isPlaying("bgSound"));
  run("background\n");
  EXPECT_FALSE(sound->isPlaying("bgSound"));
  run("foreground\n");
  ASSERT_FALSE(sound->calls.empty());
  EXPECT_EQ(sound->calls.back().name, "bgSound");
  EXPECT_EQ(sound->calls.back().startMs, 0);  // the loop starts from its beginning
}

TEST_F(GameFlow, CloseUpsOpenCloseAndKeepTheirDepth) {
  newGame();
  platform::Clip& room = ads().clip("Clip1");
  auto* mv1 = &room.clip("mv1");
  const int depth = room.childIndex(mv1);
  run("tap Clip1.mv1\nexpect Clip1.mv1.frame 2\nexpect MyVar.downPressed true\nexpect MyVar.TopCount 1\n"
      "expect Down_btn.visible true\nexpect Right_btn.visible false\n");
  run("tap Down_btn\nexpect Clip1.mv1.frame 1\nexpect MyVar.TopCount 0\nexpect Right_btn.visible true\n");
  EXPECT_EQ(room.childIndex(&room.clip("mv1")), depth);
  run("tap Clip1.mv1\nexpect MyVar.TopCount 1\ntap Down_btn\n");  // opens again
  // A finished close-up no longer opens; a gated one waits for its flags.
  ads().my.FrmArr.set(1, true);
  run("tap Right_btn\ntap Left_btn\ntap Clip1.mv1\nexpect MyVar.TopCount 0\n");
  run("tap Clip1.mv4.box\nexpect MyVar.TopCount 0\n");
  ads().my.StandHitArr.set(3, true);
  ads().my.GulcosebottleHitArr.set(1, true);
  session->runtime.run([&] { ads().nav.Bg_Fun(1); });
  run("tap Clip1.mv4.box\nexpect MyVar.TopCount 4\ntap Down_btn\n");
}

TEST_F(GameFlow, EveryCloseUpOfEveryRoomOpensAndCloses) {
  newGame();
  for (const auto& room : game::kRooms) {
    session->runtime.run([&] { ads().gotoAndStop(room.label); });
    ASSERT_EQ(ads().currentLabel(), room.label);
    for (const game::CloseUp& closeUp : room.closeUps) {
      if (closeUp.opens) continue;  // gated
      const int n = closeUp.number;
      const std::string path = std::string(room.container) + ".mv" + std::to_string(n);
      run("tap " + path + "\nexpect MyVar.TopCount " + std::to_string(n) + "\nexpect " + path +
          ".frame 2\ntap Down_btn\nexpect " + path + ".frame 1\n");
    }
  }
}

TEST_F(GameFlow, EndPageShowsScoreAndPlayAgainClearsEverything) {
  newGame();
  run("wait 10000\n");
  ads().my.gasfiller_hitted = true;
  session->runtime.run([&] {
    ads().bar.allremovedfuns();
    ads().gotoAndStop("finalpages");
  });
  run("expect frame finalpages\nexpect total_txt.text " + scoreAfter(10) + "\nexpect MyVar.lastFrame 10\n");
  // The confetti lies over the whole page and lets every touch through; the badge's plain
  // button stays out of the focus order.
  const platform::Rect again = ads().object("again_btn").boundsIn(nullptr);
  ASSERT_TRUE(ads().object("confetti").boundsIn(nullptr).intersects(again));
  EXPECT_EQ(session->runtime.stage().hitTest(again.centre()), &ads().object("again_btn"));
  EXPECT_FALSE(ads().object("badge.aa").tabEnabled);
  run("tap again_btn\nexpect frame playpage\nexpect loadbtn.visible false\nexpect Ads.min 0\n"
      "expect MyVar.FrmArr[35] false\nexpect MyVar.gasfiller_hitted false\n");
  EXPECT_FALSE(std::filesystem::exists(recordFile()));
}

// The driver's own script: the loader to the rooms, a save and a quit; then a new launch
// continues where the player left.
TEST_F(GameFlow, ScriptedPlayThroughSavesAndContinues) {
  std::ifstream script(QB_TEST_SCRIPTS "/playthrough.txt");
  ASSERT_TRUE(script);
  ASSERT_TRUE(driver->run(script)) << driver->error();
  const int seconds = ads().f.timerunss;
  EXPECT_EQ(std::to_string(ads().f.score), scoreAfter(seconds));
  start();
  toMenu();
  run("expect loadbtn.visible true\ntap loadbtn\nexpect frame f3\nexpect Clip4.mv24.frame 2\n"
      "expect Down_btn.visible true\nexpect Ads.ef_mut true\n");  // the player's choice outlives the run
  EXPECT_EQ(ads().f.timerunss, seconds);
  run("tap Down_btn\nexpect Clip4.mv24.frame 1\nexpect Left_btn.visible true\n");
}

TEST_F(GameFlow, ScreenIsKeptAwakeFromLaunch) {
  // The app starts active: no switch to the front comes before the player's first one.
  EXPECT_TRUE(session->lifecycle.keepAwake());
  run("background\nforeground\n");
  EXPECT_TRUE(session->lifecycle.keepAwake());
}

// The start routine hands the slide holder (item 35) over for a placed piece only while a
// prepared slide is still to be taken from it.
TEST_F(GameFlow, SlideHolderIsHandedOverOnlyWhileASlideIsLeft) {
  struct Case {
    const char* takes;  // SlidepieceTakeArr[4..6]
    bool handedOver;
  };
  for (const Case& c : {Case{R"("true", "true", "true")", false}, Case{R"("true", "false", "true")", true},
                        Case{R"("false", "false", "false")", true}}) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(recordFile()) << R"({"lastFrame": 4, "slidesNum": 0, "SlidepieceHitArr": ["", "true", "false", "false"],)"
                                << R"("SlidepieceTakeArr": ["", "true", "false", "false", )" << c.takes << "]}";
    start();
    toMenu();
    run("tap loadbtn\nexpect frame main\nwait 3000\n");
    const auto& order = ads().f.array;
    EXPECT_EQ(std::find(order.begin(), order.end(), 35) != order.end(), c.handedOver) << c.takes;
    EXPECT_EQ(ads().my.slidesNum, c.handedOver ? 1 : 0) << c.takes;
  }
}

// An open close-up covers its room: a tap where another hotspot or loose object lies (through
// any gap in the close-up's art) reaches nothing beneath.
TEST_F(GameFlow, AnOpenCloseUpCoversEverythingElseInItsRoom) {
  newGame();
  for (const auto& room : game::kRooms) {
    session->runtime.run([&] { ads().gotoAndStop(room.label); });
    platform::Clip& box = ads().clip(room.container);
    std::vector<std::pair<std::string, platform::Point>> others;
    for (const auto& child : box.children())
      if (!child->name.empty() && child->visible && !child->boundsIn(nullptr).empty())
        others.emplace_back(child->name, child->boundsIn(nullptr).centre());
    for (const game::CloseUp& closeUp : room.closeUps) {
      if (closeUp.opens) continue;  // gated
      const int n = closeUp.number;
      const std::string path = std::string(room.container) + ".mv" + std::to_string(n);
      run("tap " + path + "\nexpect MyVar.TopCount " + std::to_string(n) + "\n");
      for (const auto& [name, centre] : others) {
        if (name == "mv" + std::to_string(n)) continue;
        // The point may fall on something of the open close-up itself, never on what lies beneath.
        const platform::DisplayObject* beneath = box.childByName(name);
        for (auto* p = session->runtime.stage().hitTest(centre); p; p = p->parent())
          EXPECT_NE(p, beneath) << room.label << ": " << name << " takes taps under mv" << n;
        run("tapxy " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\n");
        EXPECT_EQ(ads().my.TopCount, n) << room.label << ": " << name << " took a tap under mv" << n;
      }
      run("wait 1000\ntap Down_btn\nexpect MyVar.TopCount 0\n");  // a take in the close-up holds input a while
    }
  }
}
