/*
 * Checks the hint feature at two levels: first the table of hint steps, loaded from small JSON
 * files written to a temporary folder, then the hint card in a running game driven by script
 * lines. The file-level tests parse conditions against a bare set of flags, load good and damaged
 * tables, and ask a giver repeatedly while flags change. The card tests open the walkthrough
 * offer, tap for a hint, and compare the clip's frame and text, the state dump and the held clock.
 * A table must be written before it is loaded, since the giver and the session work from what was
 * loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "advert_fixture.h"
#include "game/ads/hints/hint_giver.h"

namespace {

namespace fs = std::filesystem;

// A folder of hint files written by the test.
class HintFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep runs going on side by side out of each other's
    // files.
    folder = fs::temp_directory_path() / ("qb-hints-" + std::to_string(::getpid()) + "-" + info->name());
    // Anything left by an earlier run that had the same process id goes first, as a stray file
    // here would be read as a hint file.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // The stream is a temporary, so the file is flushed and closed by the end of the statement,
  // before a load can look for it.
  void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  // A step file in the shape the game reads, with one step per entry of `steps`.
  static std::string stepFile(const std::vector<std::string>& steps) {
    std::string text = R"({"steps": [)";
    // The comma goes before each entry but the first: entries a and b give {"steps": [a,b]}.
    for (std::size_t i = 0; i < steps.size(); ++i) text += (i ? "," : "") + steps[i];
    return text + "]}";
  }
  // The arguments are pasted into the JSON unescaped, so `done` must come with its own quotes, and
  // commas if it has several conditions. An empty `done` gives an empty list, which the loader is
  // expected to refuse. The three hints are fixed, one for each level.
  static std::string step(const std::string& id, int order, const std::string& done) {
    return R"({"id": ")" + id + R"(", "order": )" + std::to_string(order) + R"(, "done": [)" + done +
           R"(], "hints": ["Look in the ward.", "Take the teeth.", "Tap the teeth on the shelf."]})";
  }
  fs::path folder;
};

TEST_F(HintFiles, ConditionsReadTheFlagsAsTheDriverWritesThem) {
  game::MyVar my;
  // Only these three flags are set; the cases that expect a false flag or a zero count rely on the
  // rest keeping their defaults.
  my.tinctureNum = 1;
  my.NameDone = true;
  my.TeethTakeArr.set(2, true);
  const struct {
    const char* text;
    bool holds;
  } cases[] = {
      {"MyVar.tinctureNum 1", true},      {"MyVar.tinctureNum 0", false},    {"MyVar.NameDone true", true},
      {"MyVar.NameClue1 true", false},    {"MyVar.NameClue1 false", true},   {"MyVar.TeethTakeArr[2] true", true},
      {"MyVar.TeethTakeArr[1] true", false}, {"MyVar.TeethTakeArr[1] false", true}, {"MyVar.TubeCount 0", true},
  };
  for (const auto& c : cases) {
    std::string why;
    const auto condition = game::HintCondition::parse(c.text, why);
    // A failed parse has no condition to ask, so the test stops here with the reason instead of
    // going on to `holds`.
    ASSERT_TRUE(condition) << c.text << ": " << why;
    EXPECT_EQ(condition->holds(my), c.holds) << c.text;
  }
  // What the flags cannot hold, or the game does not save, is no condition.
  for (const char* bad : {"tinctureNum 1", "MyVar.tinctureNum", "MyVar.tinctureNum 2", "MyVar.tinctureNum one",
                          "MyVar.NoSuchField true", "MyVar.NameDone 1", "MyVar.TeethTakeArr true",
                          "MyVar.TeethTakeArr[3] true", "MyVar.TeethTakeArr[0] true", "MyVar.TeethTakeArr[x] true",
                          "MyVar.tinctureNum[1] 1", "MyVar.Hint_clicked true", "MyVar.NameDone true false"}) {
    std::string why;
    EXPECT_FALSE(game::HintCondition::parse(bad, why)) << bad;
    // A refusal must also give a reason.
    EXPECT_FALSE(why.empty()) << bad;
  }
}

// A damaged or inconsistent set of files gives no table at all, with the reason in the log,
// rather than hints for the wrong step.
TEST_F(HintFiles, AnyProblemLeavesTheTableEmptyAndSaysWhy) {
  // A valid first step. The cases about order and ids pair it with a second step, so that just the
  // pairing is wrong: orders 1 and 3, for instance, leave 2 unfilled.
  const std::string good = step("teeth", 1, R"("MyVar.TeethTakeArr[1] true")");
  const struct {
    const char* what;
    // `logged` is a piece of the expected message; left empty, it means the table must load.
    std::string file, text, logged;
  } cases[] = {
      {"the shipped shape", "main.json", stepFile({good}), ""},
      {"not JSON", "main.json", "{\"steps\": [", "main.json: is not a JSON object"},
      {"no list of steps", "main.json", R"({"step": []})", "list of steps"},
      {"not a room", "attic.json", stepFile({good}), "attic.json: is not named after a room"},
      {"a bad condition", "main.json", stepFile({step("teeth", 1, R"("MyVar.Teeth 1")")}), "step teeth:"},
      {"no conditions", "main.json", stepFile({step("teeth", 1, "")}), "done must list"},
      {"a gap in the order", "main.json", stepFile({good, step("tincture", 3, R"("MyVar.tinctureNum 1")")}),
       "no step has order 2"},
      {"two at one place", "main.json", stepFile({good, step("tincture", 1, R"("MyVar.tinctureNum 1")")}),
       "two steps have order 1"},
      {"one id twice", "main.json", stepFile({good, step("teeth", 2, R"("MyVar.tinctureNum 1")")}),
       "two steps are called teeth"},
      {"two hints", "main.json",
       R"({"steps": [{"id": "a", "order": 1, "done": ["MyVar.NameDone true"], "hints": ["x", "y"]}]})",
       "hints must hold 3"},
      {"a letter past ASCII", "main.json",
       R"({"steps": [{"id": "a", "order": 1, "done": ["MyVar.NameDone true"], "hints": ["x", "y", "caf\u00e9"]}]})",
       "hint 3 must be plain"},
      {"a hint too long for the card", "main.json",
       R"({"steps": [{"id": "a", "order": 1, "done": ["MyVar.NameDone true"], "hints": ["x", ")" +
           std::string(201, 'y') + R"(", "z"]}]})",
       "hint 2 is longer than the card holds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, or a file such as attic.json would stay behind and
    // spoil the next one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    write(c.file, c.text);
    ::testing::internal::CaptureStderr();
    const game::HintTable table = game::HintTable::load(folder);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Checks both directions: the table is empty exactly when a message is expected.
    EXPECT_EQ(table.empty(), !c.logged.empty());
    if (!c.logged.empty()) {
      EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
  }
  // A folder that is missing altogether also gives an empty table, with its own message.
  fs::remove_all(folder);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(game::HintTable::load(folder).empty());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos);
}

TEST_F(HintFiles, AskingAgainSaysMoreUntilTheStepIsDone) {
  // Order runs across the files: step 1 is in one room's file and step 2 in another's, and
  // together they leave no gap.
  write("main.json", stepFile({step("teeth", 1, R"("MyVar.TeethTakeArr[1] true")")}));
  write("f1.json", stepFile({step("tincture", 2, R"("MyVar.tinctureNum 1")")}));
  game::HintGiver giver(game::HintTable::load(folder));
  game::MyVar my;
  // The level rises by one with each ask and stays at 3, the last text, from then on.
  const int levels[] = {1, 2, 3, 3};
  for (int level : levels) {
    const game::GivenHint hint = giver.ask(my);
    EXPECT_EQ(hint.step, "teeth");
    EXPECT_EQ(hint.level, level);
    EXPECT_EQ(hint.text, giver.table().steps()[0].texts[level - 1]);
  }
  my.TeethTakeArr.set(1, true);
  EXPECT_EQ(giver.ask(my).step, "tincture");
  // The ask just above was the first for this step, so this one is its second.
  EXPECT_EQ(giver.ask(my).level, 2);
  // Done out of order: the first step not done is the one asked about, from the start.
  my.TeethTakeArr.set(1, false);
  my.tinctureNum = 1;
  EXPECT_EQ(giver.ask(my).step, "teeth");
  // The teeth step had reached level 3 earlier. Level 2 on this second ask shows that the count
  // began again at 1 when the giver came back to it.
  EXPECT_EQ(giver.ask(my).level, 2);
  my.TeethTakeArr.set(1, true);
  EXPECT_EQ(giver.ask(my).text, game::HintGiver::kAllDone);
  // A giver with no steps answers with the no-table notice, not with the all-done one.
  EXPECT_EQ(game::HintGiver(game::HintTable()).ask(my).text, game::HintGiver::kNoTable);
}

using HintCard = AdvertFixture;

// The card stands in for the offer: clock, advert count-down and music hold until a tap
// closes it, and the offer's other answers are as they were.
TEST_F(HintCard, HoldsPlayLikeTheOfferUntilATapClosesIt) {
  newGameWithAdverts();
  run("tap walk_btn\ntap watch_vid.hint_Btn\nexpect watch_vid.visible false\nexpect hintCard.visible true\n"
      "expect hintCard.frame 1\nexpect MyVar.Hint_clicked true\n");
  EXPECT_EQ(app::stateDump(ads())["hint"]["step"], "ward-teeth-tincture");
  EXPECT_EQ(ads().text("hintCard.hint_txt").text, app::stateDump(ads())["hint"]["text"]);
  // Read with the card already up, so any change over the next five seconds would mean play was
  // not held.
  const int seconds = ads().f.timerunss;
  const double countdown = ads().f.timeCnt;
  run("wait 5000\n");
  EXPECT_EQ(ads().f.timerunss, seconds);
  EXPECT_EQ(ads().f.timeCnt, countdown);
  EXPECT_FALSE(musicPlaying());
  run("tap hintCard\nexpect hintCard.visible false\nexpect MyVar.Hint_clicked false\nwait 3000\n");
  EXPECT_TRUE(app::stateDump(ads())["hint"].is_null());
  EXPECT_TRUE(musicPlaying());
  // Three seconds are waited but two are asked for, as the clock's tick need not line up with the
  // moment the card closes.
  EXPECT_GE(ads().f.timerunss, seconds + 2);
  EXPECT_LT(ads().f.timeCnt, countdown);
  // Asked again it says more; the card's heading follows.
  run("tap walk_btn\ntap watch_vid.hint_Btn\nexpect hintCard.frame 2\ntap hintCard\n"
      "tap walk_btn\ntap watch_vid.hint_Btn\nexpect hintCard.frame 3\ntap hintCard\n");
  // Three hints were asked for by now, and none of them opened a page or asked for a video.
  EXPECT_TRUE(services()["opened"].empty());
  EXPECT_EQ(services()["videosAsked"], 0);
}

// A video asked for before the hint still plays; when it closes the offer is settled, the
// card goes with it and the page opens.
TEST_F(HintCard, AVideoAskedForFirstSettlesTheOfferCardAndAll) {
  newGameWithAdverts();
  // The video is asked for first and the hint tapped before it shows, so both are pending at once.
  run("tap walk_btn\ntap watch_vid.vid_Btn\ntap watch_vid.hint_Btn\nexpect hintCard.visible true\nwait 900\n"
      "expect services.videoShowing true\nwait 5000\nadvert close\nwait 10\nexpect hintCard.visible false\n"
      "expect MyVar.Hint_clicked false\n");
  EXPECT_TRUE(app::stateDump(ads())["hint"].is_null());
  EXPECT_EQ(services()["opened"].size(), 1u);
}

// Leaving the room views with the card up (here by a save and continue) takes it away, and
// play is not left held.
TEST_F(HintCard, GoneAfterContinuingASave) {
  newGameWithAdverts();
  run("tap walk_btn\ntap watch_vid.hint_Btn\nbackground\n");
  // Relaunches on the same data folder, so the new session finds the record saved while the card
  // was up.
  start();
  toMenuPastAdvert();
  run("tap loadbtn\nwait 1000\nexpect frame main\nexpect hintCard.visible false\nexpect MyVar.Hint_clicked false\n");
  EXPECT_TRUE(app::stateDump(ads())["hint"].is_null());
  const int seconds = ads().f.timerunss;
  run("wait 2000\n");
  EXPECT_GE(ads().f.timerunss, seconds + 1);
}

// With the hint files damaged the card says so and the game plays on.
TEST_F(HintCard, DamagedHintFilesGiveAPlainNoticeInstead) {
  // This folder lies beside the data folder, not in it, so the fixture's teardown does not remove
  // it and the test does so at its end.
  const fs::path assets = dataDir.parent_path() / (dataDir.filename().string() + "-assets");
  fs::remove_all(assets);
  fs::create_directories(assets / "hints");
  // Clips and pictures are linked from the real assets, which leaves the hint files as the one
  // thing that differs.
  for (const char* part : {"clips", "pictures"}) fs::create_directory_symlink(fs::path(QB_ASSETS_DIR) / part, assets / part);
  std::ofstream(assets / "hints" / "main.json") << "{ not json";
  session.reset();
  driver.reset();
  app::SessionOptions options;
  options.dataDir = dataDir;
  options.assetsDir = assets.string();
  ::testing::internal::CaptureStderr();
  // The session is built by hand because `start` sets no assets folder. The log is captured around
  // the construction, as the hint files are read during it.
  session = std::make_unique<app::GameSession>(options, *sound, network);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("main.json"), std::string::npos);
  driver = std::make_unique<app::ScriptDriver>(*session, network, out);
  newGameWithAdverts();
  // Frames 1 to 3 go with the hint levels; frame 4 is the card's notice.
  run("tap walk_btn\ntap watch_vid.hint_Btn\nexpect hintCard.visible true\nexpect hintCard.frame 4\n");
  const nlohmann::json hint = app::stateDump(ads())["hint"];
  // The notice belongs to no step, so step and level are null while the text is still filled in.
  EXPECT_TRUE(hint["step"].is_null());
  EXPECT_TRUE(hint["level"].is_null());
  EXPECT_EQ(hint["text"], game::HintGiver::kNoTable);
  run("tap hintCard\nexpect MyVar.Hint_clicked false\n");
  fs::remove_all(assets);
}

}  // namespace
