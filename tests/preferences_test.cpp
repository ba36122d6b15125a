#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/shell/preferences.h"
#include "game_fixture.h"

using nlohmann::json;

namespace {

class PreferencesTest : public GameFixture {
 protected:
  std::filesystem::path prefsFile() const { return dataDir / "preferences.json"; }
  json readPrefs() const {
    std::ifstream in(prefsFile());
    return json::parse(in, nullptr, false);
  }
  bool soundCalled(const std::string& name) const {
    for (const auto& call : sound->calls)
      if (call.name == name) return true;
    return false;
  }
  void flipSwitches(const std::string& which) {
    run("tap mute_btn\nwait 300\n" + which + "tap mute_bg.cls\nwait 900\n");
  }
  // The whole game from the menu to the end page; `delay` more seconds of play on the way.
  void playWholeGame(int delay) {
    std::ifstream in(std::string(QB_TEST_SCRIPTS) + "/whole_game.txt");
    std::string script;
    bool delayed = false;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("expect Ads.timerunss", 0) == 0) continue;
      script += line + "\n";
      if (!delayed && line == "expect frame main") {
        script += "wait " + std::to_string(delay * 1000) + "\n";
        delayed = true;
      }
    }
    run(script + "expect frame finalpages\n");
  }
};

// Switched off in one launch, the music and effects stay off in the next, before anything
// sounds, through continue and play again; switched on again, they come back on.
TEST_F(PreferencesTest, SoundSwitchesOutliveTheLaunch) {
  newGame();
  flipSwitches("tap mute_bg.bg_snd\ntap mute_bg.e_snd\n");
  EXPECT_EQ(readPrefs()["bg_mut"], true);
  EXPECT_EQ(readPrefs()["ef_mut"], true);
  run("background\nquit\n");

  start();
  EXPECT_TRUE(ads().f.bg_mut);
  EXPECT_TRUE(ads().f.ef_mut);
  toMenu();
  run("tap loadbtn\nexpect frame main\nwait 2000\nbackground\nforeground\ntap Right_btn\n");
  EXPECT_FALSE(soundCalled("bgSound")) << "the music started although it is switched off";
  EXPECT_FALSE(soundCalled("Button")) << "an effect played although effects are off";
  run("tap mute_btn\nwait 300\nexpect mute_bg.bg_snd.frame 2\nexpect mute_bg.e_snd.frame 2\n");

  // Play again keeps the player's choice instead of the start values.
  session->runtime.run([&] { ads().gotoAndStop("finalpages"); });
  run("tap again_btn\nexpect frame playpage\nexpect Ads.bg_mut true\nexpect Ads.ef_mut true\n");

  run("tap play_btn\ntap next_btn\nexpect frame main\n");
  flipSwitches("tap mute_bg.bg_snd\n");
  run("quit\n");
  start();
  EXPECT_FALSE(ads().f.bg_mut);
  EXPECT_TRUE(ads().f.ef_mut);
  newGame();
  EXPECT_TRUE(sound->isPlaying("bgSound"));
  EXPECT_FALSE(soundCalled("Button"));
}

// The best is the shortest escape: the first game sets it, a faster one replaces it, a
// slower one keeps it; only a game come out through the exit counts, once.
TEST_F(PreferencesTest, BestTimeAcrossGames) {
  run("expect best null\n");
  playWholeGame(20);
  const int slow = ads().f.timerunss;
  run("expect best " + std::to_string(slow) + "\nexpect newBest.visible true\n");
  EXPECT_EQ(ads().text("best_txt").text, ads().text("time_txt").text);

  run("tap again_btn\n");
  playWholeGame(0);
  const int fast = ads().f.timerunss;
  ASSERT_LT(fast, slow);
  const std::string fastText = game::GameClock::clockText(fast);
  run("expect best " + std::to_string(fast) + "\nexpect newBest.visible true\nexpect best_txt.text " + fastText +
      "\nexpect time_txt.text " + fastText + "\n");
  EXPECT_EQ(readPrefs()["best"], fast);

  // Continued onto the end page, the same game is not counted again.
  run("background\nquit\n");
  start();
  run("expect best " + std::to_string(fast) + "\n");
  toMenu();
  run("tap loadbtn\nexpect frame finalpages\nexpect newBest.visible false\nexpect best_txt.text " + fastText + "\n");

  run("tap again_btn\n");
  playWholeGame(20);
  run("expect best " + std::to_string(fast) + "\nexpect newBest.visible false\nexpect best_txt.text " + fastText +
      "\nexpect time_txt.text " + game::GameClock::clockText(ads().f.timerunss) + "\n");
  EXPECT_EQ(readPrefs()["best"], fast);
}

// Only a shorter escape is a new best: a tie keeps the best as it is, and it outlives the
// launch.
TEST_F(PreferencesTest, OnlyAShorterEscapeIsANewBest) {
  const std::filesystem::path folder = dataDir / "ranking";
  {
    game::Preferences prefs(folder);
    struct Case { int seconds; bool newBest; int best; };
    for (const Case& c : {Case{200, true, 200}, Case{200, false, 200}, Case{201, false, 200}, Case{199, true, 199}}) {
      EXPECT_EQ(prefs.recordEscape(c.seconds), c.newBest) << c.seconds;
      EXPECT_EQ(prefs.bestSeconds(), c.best) << c.seconds;
    }
  }
  EXPECT_EQ(game::Preferences(folder).bestSeconds(), 199);
}

// What a damaged or foreign preferences file holds is refused value by value: each keeps its
// default, the log names it, a file that is no record at all is kept aside, and the game plays.
TEST_F(PreferencesTest, DamagedOrHostileFileKeepsTheDefaults) {
  struct Case {
    const char* text;
    bool musicOff, effectsOff;
    json best;
    const char* logged;  // a refused key, or "damaged" for a file set aside
  };
  const Case cases[] = {
      {"{\"bg_mut\": tru", false, false, nullptr, "damaged"},
      {"[true, true, 12]", false, false, nullptr, "damaged"},
      {R"({"bg_mut": "yes", "ef_mut": 1, "best": -5})", false, false, nullptr, "bg_mut, ef_mut, best"},
      {R"({"bg_mut": true, "best": 12.5})", true, false, nullptr, "best"},
      {R"({"ef_mut": true, "best": 1e300})", false, true, nullptr, "best"},
      {R"({"best": 99999999999999999999999, "theme": "dark"})", false, false, nullptr, "best"},
      {R"({"best": 2147483647})", false, false, nullptr, "best"},
      {R"({"best": 250, "bg_mut": null})", false, false, 250, "bg_mut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    std::ofstream(prefsFile()) << c.text;
    testing::internal::CaptureStderr();
    start();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("preferences"), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_EQ(ads().f.bg_mut, c.musicOff);
    EXPECT_EQ(ads().f.ef_mut, c.effectsOff);
    run("expect best " + c.best.dump() + "\n");
    if (std::string(c.logged) == "damaged") {
      std::ifstream aside(dataDir / "preferences.json.damaged-1");
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), c.text);
    }
    newGame();
    EXPECT_EQ(sound->isPlaying("bgSound"), !c.musicOff);
    flipSwitches("tap mute_bg.e_snd\n");  // a change writes every value whole again
    const json written = readPrefs();
    EXPECT_EQ(written["bg_mut"], c.musicOff);
    EXPECT_EQ(written["ef_mut"], !c.effectsOff);
    EXPECT_EQ(written["best"], c.best);
  }
}

}  // namespace
