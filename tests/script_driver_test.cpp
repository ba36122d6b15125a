#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/window_script.h"
#include "game_fixture.h"

using nlohmann::json;
using ScriptDriverTest = GameFixture;

namespace {

// A stream buffer that counts how often the writer asked for its text to go out.
class SyncCountingBuffer : public std::stringbuf {
 public:
  int syncs = 0;

 protected:
  int sync() override {
    ++syncs;
    return std::stringbuf::sync();
  }
};

void takeItems(app::GameSession& session, std::initializer_list<int> items) {
  for (int item : items) session.runtime.run([&] { session.ads().bar.subtakeInv(item); });
  session.advanceBy(1000);
}

}  // namespace

TEST_F(ScriptDriverTest, PathPatternsReachAnyObject) {
  newGame();
  platform::DisplayObject& mv1 = ads().object("Clip1.mv1");
  platform::DisplayObject& nn3 = ads().object("pannals.content.nn3");
  const std::string roomClass = ads().clip("Clip1").className();
  struct Case {
    std::string path;
    platform::DisplayObject* expected;
  };
  const std::vector<Case> cases = {
      {"Clip1.mv1", &mv1},
      {"*.mv1", &mv1},
      {"(" + roomClass + ").mv1", &mv1},
      {"*.*.nn3", &nn3},  // the first children tried have no nn3: the search goes on
      {"(Symbol2copy5_129).*.nn3", &nn3},
      {"(NoSuchClass).mv1", nullptr},
      {"*.mv99", nullptr},
      {"Clip1..mv1", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::findByPath(ads(), c.path), c.expected) << c.path;
  run("tap *.mv1\nexpect (" + roomClass + ").mv1.frame 2\n");
}

TEST_F(ScriptDriverTest, MoveReachesEveryListenerButNoDiscardedOne) {
  newGame();
  std::vector<std::string> heard;
  platform::Point last;
  // Neither listener lies under the point: moves go to whoever listens.
  ads().object("tmt").on(platform::PointerEventType::Move, "follow", [&](platform::PointerEvent& e) {
    heard.push_back("tmt");
    last = e.stagePoint;
    // Discarding the room drops its listener before its turn comes.
    ads().removeChild(&ads().object("Clip1"));
  });
  ads().object("Clip1.mv1").on(platform::PointerEventType::Move, "follow",
                                [&](platform::PointerEvent&) { heard.push_back("mv1"); });
  ads().object("Clip1").raiseToTop(&ads().object("Clip1.mv1"));
  ads().raiseToTop(&ads().object("Clip1"));  // after tmt in child order
  run("move 300 450\n");
  EXPECT_EQ(heard, (std::vector<std::string>{"tmt"}));
  EXPECT_DOUBLE_EQ(last.x, 300);
  EXPECT_DOUBLE_EQ(last.y, 450);
  const auto before = session->runtime.workDone();
  ads().object("tmt").off(platform::PointerEventType::Move, "follow");
  run("move 10 10\n");
  EXPECT_EQ(session->runtime.workDone(), before) << "a move nobody follows asks for no redraw";
  std::istringstream bad("move 5\n");
  EXPECT_FALSE(driver->run(bad));
  EXPECT_NE(driver->error().find("move needs X Y"), std::string::npos);
}

TEST_F(ScriptDriverTest, TapRefusesWhatTheScreenDoesNotShow) {
  newGame();
  takeItems(*session, {1, 2, 3, 4, 5, 6, 7});  // item 1 is pushed to slot 6, past the bar window
  struct Case {
    const char* path;
    const char* why;
  };
  for (const Case& c : {Case{"pannals.content.md1", "cut away by the mask of content"},
                        Case{"pannals.content.nn6", "cut away by the mask of content"},
                        Case{"mute_bg.cls", "off the stage"}}) {
    std::istringstream script(std::string("tap ") + c.path + "\n");
    EXPECT_FALSE(driver->run(script)) << c.path;
    EXPECT_NE(driver->error().find(c.why), std::string::npos) << driver->error();
  }
  run("expect pannals.content.md1.frame 1\nexpect Ads.gametimePause false\n");
  run("tap pannals.content.md2\nexpect Ads.ans 2\n");  // inside the window: pressed
  // Hit testing honours the mask as well: a tap where the hidden item lies selects nothing.
  const platform::Rect hidden = ads().object("pannals.content.md1").boundsIn(nullptr);
  ASSERT_LT(hidden.centre().x, platform::Stage::kWidth);
  session->tap(hidden.centre());
  run("expect pannals.content.md1.frame 1\n");
}

TEST_F(ScriptDriverTest, StateNamesTheOpenCloseUpAndFlushesEachLine) {
  SyncCountingBuffer buffer;
  std::ostream lines(&buffer);
  newGame();
  app::ScriptDriver piped(*session, network, lines);
  ASSERT_TRUE(piped.runLine("state"));
  EXPECT_GE(buffer.syncs, 1) << "a reader on a pipe would wait for this line";
  json state = json::parse(buffer.str());
  EXPECT_TRUE(state["closeUp"].is_null());
  EXPECT_TRUE(state["panelPage"].is_null());

  run("tap Clip1.mv1\n");
  buffer.str("");
  ASSERT_TRUE(piped.runLine("state"));
  state = json::parse(buffer.str());
  platform::Clip* hotspot = ads().findClip("Clip1.mv1");
  platform::Clip* shown = hotspot->findClip("content") ? hotspot->findClip("content") : hotspot;
  EXPECT_EQ(state["closeUp"]["class"], shown->className());
  EXPECT_EQ(state["closeUp"]["frame"], shown->currentFrame());
  EXPECT_EQ(state["closeUp"]["label"], shown->currentLabel());

  run("tap Down_btn\n");
  buffer.str("");
  ASSERT_TRUE(piped.runLine("state"));
  EXPECT_TRUE(json::parse(buffer.str())["closeUp"].is_null());

  // An item with an examination page opens it; the page is named until the panel closes.
  auto pageState = [&] {
    buffer.str("");
    EXPECT_TRUE(piped.runLine("state"));
    return json::parse(buffer.str())["panelPage"];
  };
  takeItems(*session, {16});
  run("tap pannals.content.md16\nwait 1000\n");
  ASSERT_NE(ads().findClip("panel"), nullptr);
  ASSERT_NE(ads().clip("panel").currentFrame(), 1);
  platform::Clip& page = ads().clip("panel.page");
  const json open = pageState();
  EXPECT_EQ(open["class"], page.className());
  EXPECT_EQ(open["frame"], page.currentFrame());
  EXPECT_EQ(open["label"], page.currentLabel());
  session->runtime.run([&] { ads().clip("panel").gotoAndStop(1); });
  EXPECT_TRUE(pageState().is_null());
}

// In the window, a script that ends on a wait keeps the window open until it has passed.
TEST_F(ScriptDriverTest, AWindowScriptEndingOnAWaitIsOverOnlyOnceItHasPassed) {
  int taps = 0;
  app::WindowScript script(*session, network, {"wait 500"}, [&](platform::Point, bool) { ++taps; });
  script.step(100);
  EXPECT_FALSE(script.over());
  EXPECT_EQ(script.nextDeadline(), std::optional<platform::Millis>(600));
  script.step(599);
  EXPECT_FALSE(script.over());
  script.step(600);
  EXPECT_TRUE(script.over());
  EXPECT_FALSE(script.failed());
  EXPECT_EQ(taps, 0);
}

// A refused line says why in its command's own words and does nothing: no half-read
// argument reaches the game.
TEST_F(ScriptDriverTest, WrongArgumentsAndUnknownCommandsAreRefusedWordForWord) {
  toMenu();
  struct Case {
    const char* line;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"wait -1", "wait needs a number of milliseconds"},
      {"wait soon", "wait needs a number of milliseconds"},
      {"tapxy 3", "tapxy needs X Y"},
      {"hold 1 2", "hold needs X Y and a number of milliseconds"},
      {"hold 1 2 -5", "hold needs X Y and a number of milliseconds"},
      {"move 5 # a comment is no argument", "move needs X Y"},
      {"network maybe", "network takes on or off"},
      {"adverts sometimes", "adverts takes supported, unsupported, fill or nofill"},
      {"advert open", "advert takes close"},
      {"jump 3", "unknown command jump"},
      {"Wait 10", "unknown command Wait"},
  };
  const platform::Millis clockBefore = session->runtime.clock().now();
  const std::uint64_t workBefore = session->runtime.workDone();
  for (const Case& c : cases) {
    EXPECT_FALSE(driver->runLine(c.line)) << c.line;
    EXPECT_EQ(driver->error(), c.error) << c.line;
  }
  EXPECT_EQ(session->runtime.clock().now(), clockBefore);
  EXPECT_EQ(session->runtime.workDone(), workBefore);
  EXPECT_TRUE(driver->runLine("   # only a comment"));
}

// Every row of the table: one name, and a command that takes arguments refuses to run
// without them, with its row's complaint.
TEST_F(ScriptDriverTest, EveryCommandWithArgumentsRefusesItsBareName) {
  toMenu();
  std::set<std::string_view> names;
  for (const app::ScriptDriver::Command& command : app::ScriptDriver::commands()) {
    EXPECT_TRUE(names.insert(command.name).second) << "two rows for " << command.name;
    EXPECT_FALSE(command.help.empty()) << command.name;
    EXPECT_EQ(command.arguments.empty(), command.misuse.empty()) << command.name;
    if (command.arguments.empty()) continue;
    EXPECT_FALSE(driver->runLine(std::string(command.name))) << command.name;
    EXPECT_EQ(driver->error(), std::string(command.name) + " " + std::string(command.misuse));
  }
}
