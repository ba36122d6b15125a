#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/inventory/items.h"
#include "game/shell/game_clock.h"
#include "game_fixture.h"
#include "platform/display/stage.h"

// The whole game from the menu to the end page, as tests/scripts/whole_game.txt plays it.

namespace {

namespace item = game::item;

// One "## " group of the script: a step of the walkthrough, ending at a milestone.
struct Step {
  std::string title;
  std::string lines;
};

std::vector<Step> loadSteps() {
  std::ifstream in(std::string(QB_TEST_SCRIPTS) + "/whole_game.txt");
  std::vector<Step> steps(1, Step{"(before the first step)", ""});
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0)
      steps.push_back({line.substr(3), ""});
    else
      steps.back().lines += line + "\n";
  }
  return steps;
}

// A term of the item table: a MyVar field, "Name" or "Name[k]", true when it holds true,
// "true" or a number above zero; "Name=N" asks for the number N.
bool holds(const nlohmann::json& my, const std::string& term) {
  std::string name = term;
  std::optional<long> equals;
  if (const auto eq = name.find('='); eq != std::string::npos) {
    equals = std::stol(name.substr(eq + 1));
    name.resize(eq);
  }
  const nlohmann::json* value = nullptr;
  if (const auto open = name.find('['); open != std::string::npos) {
    const auto index = std::stoul(name.substr(open + 1));
    const auto& array = my.at(name.substr(0, open));
    value = &array.at(index);
  } else {
    value = &my.at(name);
  }
  if (equals) return value->is_number() && value->get<long>() == *equals;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_string()) return value->get<std::string>() == "true";
  if (value->is_number()) return value->get<double>() > 0;
  return false;
}

bool allHold(const nlohmann::json& my, const std::vector<std::string>& terms) {
  return std::all_of(terms.begin(), terms.end(), [&](const std::string& t) { return holds(my, t); });
}

// Every single item: what says it has been taken, and what says it has served its last use
// (consumed for good or withdrawn once its purpose is met); the zoom lens is also away from
// the bar, lent, while it lies in the film viewer.
struct ItemLife {
  int item;
  std::vector<std::string> taken, finished, lent = {};
};

const std::vector<ItemLife> kItems = {
    {item::Spoon, {"spoon1Num"}, {"spoon1_hitted"}},
    {item::Cap, {"cap1Num"}, {"TubeTakeArr[2]"}},
    {item::Stand, {"stand1Num"}, {"StandHitArr[1]", "StandHitArr[2]", "StandHitArr[3]"}},
    {item::Steel, {"steel1Num"}, {"steel1_hitted"}},
    {item::Cutter, {"CutterTakeArr[1]"}, {"CutterHitArr[1]"}},
    {item::Teeth1, {"TeethTakeArr[1]"}, {"ToothHitArr[3]"}},
    {item::Tincture, {"tinctureNum"}, {"tincture_hitted"}},
    {item::Wheel, {"wheel1Num"}, {"wheel1_hitted"}},
    {item::Injection, {"InjectionTakeArr[1]"}, {"InjectionHitArr[1]"}},
    {item::Key1, {"KeyTakeArr[1]"}, {"KeyHitArr[1]"}},
    {item::Book, {"book1Num"}, {"NameDone"}},
    {item::Wheeler, {"wheeler1Num"}, {"wheeler1_hitted"}},
    {item::Tape, {"tape1Num"}, {"tape1_hitted"}},
    {item::GlucoseBottle, {"GulcosebottleTakeArr[1]"}, {"GulcosebottleTakeArr[2]"}},
    {item::KeyRod, {"keyrodNum"}, {"KeyTakeArr[2]"}},
    {item::Key2, {"KeyTakeArr[2]"}, {"KeyHitArr[2]"}},
    {item::Hammer, {"hammerNum"}, {"HammerHitArr[1]", "HammerHitArr[2]", "HammerHitArr[3]"}},
    {item::HookPiece1, {"HookpieceTakeArr[1]"}, {"HookpieceHitTakeArr[1]"}},
    {item::Flask2, {"FlaskTakeArr[2]"}, {"FlaskHitArr[2]"}},
    {item::Knife, {"knifeNum"}, {"KnifeHitArr[1]", "KnifeHitArr[2]"}},
    {item::Flask1, {"FlaskTakeArr[1]"}, {"FlaskHitArr[1]"}},
    {item::HookPiece2, {"HookpieceTakeArr[2]"}, {"hookstickNum"}},
    {item::HookStick, {"hookstickNum"}, {"hookstick_hitted"}},
    {item::Card, {"card1Num"}, {"xray1Num"}},
    {item::BpMachine, {"bpmachineNum"}, {"OpenArr[10]"}},
    {item::Film, {"xray1Num"}, {"xray1_hitted"}},
    {item::Weight, {"weight1Num"}, {"weight1_hitted"}},
    {item::Wire, {"wire1Num"}, {"wire1_hitted"}},
    {item::Cloth, {"cloth1Num"}, {"cloth1_hitted"}},
    {item::Teeth2, {"TeethTakeArr[2]"}, {"ToothHitArr[2]"}},
    {item::Injection2, {"InjectionTakeArr[2]"}, {"InjectionHitArr[2]"}},
    {item::GlucoseBottle2, {"GulcosebottleTakeArr[2]"}, {"GulcosebottleHitArr[1]"}},
    {item::SlideHolder, {"slidesNum"}, {"SlidepieceTakeArr[4]", "SlidepieceTakeArr[5]", "SlidepieceTakeArr[6]"}},
    {item::Slide1, {"SlidepieceTakeArr[4]"}, {"SlideDone"}},
    {item::Slide2, {"SlidepieceTakeArr[5]"}, {"SlideDone"}},
    {item::Slide3, {"SlidepieceTakeArr[6]"}, {"SlideDone"}},
    {item::Tablet1, {"TabletTakeArr[1]"}, {"TabletHitArr[1]"}},
    {item::Tablet2, {"TabletTakeArr[2]"}, {"TabletHitArr[2]"}},
    {item::Tablet3, {"TabletTakeArr[3]"}, {"TabletHitArr[3]"}},
    {item::Stethoscope, {"stethoscopeNum"}, {"steelrodNum"}},
    {item::SteelRod, {"steelrodNum"}, {"steelrod_hitted"}},
    {item::Battery, {"batteryNum"}, {"battery_hitted"}},
    {item::Acid1, {"AcidTakeArr[1]"}, {"AcidHitArr[2]"}},
    {item::Acid2, {"AcidTakeArr[2]"}, {"AcidHitArr[1]"}},
    {item::Acid3, {"AcidTakeArr[3]"}, {"AcidHitArr[3]"}},
    {item::NewFlask, {"flask2_hitted"}, {"FlaskTakeArr[3]"}},
    {item::Flask3, {"FlaskTakeArr[3]"}, {"FlaskHitArr[3]"}},
    {item::Cutter2, {"CutterTakeArr[2]"}, {"CutterHitArr[2]"}},
    {item::Brush, {"brush1Num"}, {"brush1_hitted"}},
    {item::LensBox, {"lensboxNum"}, {"LensTakeCount=2"}},
    {item::Plaster, {"plaster1Num"}, {"plaster1_hitted"}},
    {item::Pump1, {"PumpTakeArr[1]"}, {"PumpTakeArr[2]"}},
    {item::Pump2, {"PumpTakeArr[2]"}, {"pump1_hitted"}},
    {item::GreenBottle1, {"GreenbottleTakeArr[1]"}, {"GreenbottleHitArr[1]"}},
    {item::ZoomLens, {"zoomlensNum"}, {"XrayDone"}, {"zoomlens_hitted"}},
    {item::GreenBottle2, {"GreenbottleTakeArr[2]"}, {"GreenbottleTakeArr[3]"}},
    {item::Lighter1, {"LighterTakeArr[1]"}, {"LighterTakeArr[2]"}},
    {item::Lighter2, {"LighterTakeArr[2]"}, {"LighterHitArr[1]"}},
    {item::GreenBottle3, {"GreenbottleTakeArr[3]"}, {"GreenbottleHitArr[2]"}},
    {item::GasFiller, {"gasfillerNum"}, {"gasfiller_hitted"}},
};

// The counted items: pieces taken, pieces placed, and the count the bar shows.
struct CountedLife {
  int item;
  std::string takenArray;  // elements 1..pieces: piece k taken
  int pieces;
  std::string placed, carried;
};

const std::vector<CountedLife> kCounted = {
    {item::Tube, "TubeTakeArr", 3, "TubeHitCount", "TubeCount"},
    // Elements 4 to 6 of this array are the prepared slides, items of their own.
    {item::SlidePiece, "SlidepieceTakeArr", 3, "SlidepieceHitCount", "SlidepieceCount"},
    {item::Lens, "LensTakeArr", 2, "LensHitCount", "LensCount"},
};

class WholeGame : public GameFixture {
 protected:
  WholeGame() : steps(loadSteps()) {}

  int carried(int item) { return static_cast<int>(std::count(ads().f.array.begin(), ads().f.array.end(), item)); }

  // Nothing the route still needs is lost: an item taken and not yet finished with is in the
  // bar exactly once, one finished with is not, and a counted item carries what was taken
  // and not yet placed.
  void expectNothingLost(const std::string& where) {
    SCOPED_TRACE(where);
    const nlohmann::json my = app::stateDump(ads())["MyVar"];
    for (const ItemLife& life : kItems) {
      const bool lent = !life.lent.empty() && allHold(my, life.lent);
      const bool needed = allHold(my, life.taken) && !allHold(my, life.finished) && !lent;
      EXPECT_EQ(carried(life.item), needed ? 1 : 0) << "item " << life.item;
    }
    for (const CountedLife& c : kCounted) {
      int taken = 0;
      for (int k = 1; k <= c.pieces; ++k) taken += my.at(c.takenArray).at(k) == "true";
      const int left = taken - my.at(c.placed).get<int>();
      EXPECT_EQ(my.at(c.carried).get<int>(), left) << "item " << c.item;
      EXPECT_EQ(carried(c.item), left > 0 ? 1 : 0) << "item " << c.item;
    }
  }

  // The end page shows what the seconds of play earn at the clock's rate; the script checks
  // the seconds.
  void expectTheScoreOfThePlayTime() {
    const std::string score = std::to_string(ads().f.timerunss * game::GameClock::kPointsPerSecond);
    run("expect frame finalpages\nexpect Ads.score " + score + "\nexpect total_txt.text " + score + "\n");
  }

  // Every item of the game has been picked up: nothing was left behind in a room.
  void expectEverythingTaken() {
    const nlohmann::json my = app::stateDump(ads())["MyVar"];
    for (const ItemLife& life : kItems) EXPECT_TRUE(allHold(my, life.taken)) << "item " << life.item;
    for (const CountedLife& c : kCounted) EXPECT_EQ(my.at(c.placed).get<int>(), c.pieces) << "item " << c.item;
    EXPECT_TRUE(ads().f.array.empty());
  }

  // Saves as the phone does when the game goes to the background, relaunches on the same
  // data folder and continues.
  void saveAndContinue() {
    const std::string label = ads().currentLabel();
    run("background\n");
    start();
    toMenu();
    run("tap loadbtn\nexpect frame " + label + "\n");
  }

  // The step of the hints the script's "#hint ID" line names, or "" without one.
  static std::string hintOf(const Step& step) {
    static const std::string kMark = "#hint ";
    std::istringstream in(step.lines);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(kMark, 0) == 0) return line.substr(kMark.size());
    return "";
  }

  // Asks for a hint as a player does, through the walkthrough offer: the card must be about
  // the step the script is about to do, and closing it leaves play as it was.
  void expectHintFor(const Step& next, int level) {
    const std::string id = hintOf(next);
    if (!ads().inRoom()) {
      EXPECT_EQ(id, "") << "no hint can be asked for off the room views";
      return;
    }
    ASSERT_NE(id, "") << "the step has no #hint line";
    run("tap walk_btn\ntap watch_vid.hint_Btn\nexpect hintCard.visible true\n");
    const nlohmann::json hint = app::stateDump(ads())["hint"];
    EXPECT_EQ(hint["step"], id) << hint["text"];
    EXPECT_EQ(hint["level"], level);
    run("tap hintCard\nexpect hintCard.visible false\nexpect MyVar.Hint_clicked false\n");
  }

  const std::vector<Step> steps;
};

TEST_F(WholeGame, ScriptPlaysToTheEndPageLosingNothingOnTheWay) {
  ASSERT_GT(steps.size(), 10u);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.title);
    run(step.lines);
    ASSERT_FALSE(HasFatalFailure());
    expectNothingLost(step.title);
    EXPECT_TRUE(ads().inputEnabled());
  }
  expectTheScoreOfThePlayTime();
  expectEverythingTaken();
}

// The hints follow the route: at every step of the script the card is about the step the
// script is about to do, and once the game is over every step of the hints is done.
TEST_F(WholeGame, HintsAreAboutTheStepTheScriptIsAboutToDo) {
  ASSERT_FALSE(session->adverts.hints().empty());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.title);
    expectHintFor(step, 1);
    ASSERT_FALSE(HasFatalFailure());
    run(step.lines);
    ASSERT_FALSE(HasFatalFailure());
  }
  expectTheScoreOfThePlayTime();
  EXPECT_EQ(session->adverts.hints().current(ads().my), nullptr);
}

// Saved and continued after every step, the same taps still lead to the end page, and the
// end page itself comes back on continuing with the score it showed.
TEST_F(WholeGame, SavedAndContinuedAfterEveryStepItStillFinishes) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].title);
    // Each relaunch's loader adds no seconds of play, but the seconds cut short at each save
    // are lost, so the exact figure is checked by the test above.
    std::istringstream in(steps[i].lines);
    std::string lines;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("expect Ads.timerunss", 0) != 0) lines += line + "\n";
    run(lines);
    ASSERT_FALSE(HasFatalFailure());
    if (ads().currentFrame() >= 4) saveAndContinue();
    ASSERT_FALSE(HasFatalFailure());
    expectNothingLost(steps[i].title);
    // A fresh launch keeps no hint level: the first ask is where to look.
    if (i + 1 < steps.size()) expectHintFor(steps[i + 1], 1);
  }
  run("expect frame finalpages\nexpect total_txt.text " + std::to_string(ads().f.score) + "\n");
  EXPECT_GT(ads().f.score, 0);
  expectEverythingTaken();
}

// Random taps on whatever is visible and takes taps, from a few points of the game, with the
// odd save and continue between them: nothing crashes or hangs, and after each burst and a few quiet seconds input is free again, the
// bar's strip rests on one of its stops and no item has been lost.
class RandomPlay : public WholeGame {
 protected:
  void tappable(platform::DisplayObject& o, std::vector<platform::DisplayObject*>& out) {
    if (!o.visible || !o.mouseChildren) return;
    if (o.mouseEnabled && o.hasAnyHandler()) out.push_back(&o);
    for (const auto& child : o.children()) tappable(*child, out);
  }
  void burst(std::mt19937& rng, int taps) {
    for (int t = 0; t < taps; ++t) {
      std::vector<platform::DisplayObject*> targets;
      tappable(ads(), targets);
      const platform::Rect stage{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
      std::erase_if(targets, [&](platform::DisplayObject* o) { return !o->boundsIn(nullptr).intersects(stage); });
      if (targets.empty()) {
        session->advanceBy(500);
        continue;
      }
      platform::DisplayObject* chosen = targets[rng() % targets.size()];
      const platform::Rect r = chosen->boundsIn(nullptr);
      std::uniform_real_distribution<double> fx(std::max(r.x, 0.0), std::min(r.x + r.w, stage.w));
      std::uniform_real_distribution<double> fy(std::max(r.y, 0.0), std::min(r.y + r.h, stage.h));
      session->tap({fx(rng), fy(rng)});
      session->advanceBy(static_cast<platform::Millis>(rng() % 700));
      // Now and then the phone sends the game away mid-animation and it is continued.
      if (rng() % 200 == 0 && ads().currentFrame() >= 4 && ads().currentFrame() <= 9) {
        run("background\n");
        start();
        toMenu();
        run("tap loadbtn\n");
        if (HasFatalFailure()) return;
      }
    }
  }
  void expectAtRest(const std::string& where) {
    SCOPED_TRACE(where);
    session->advanceBy(5000);
    EXPECT_TRUE(ads().inputEnabled());
    if (platform::Clip* strip = ads().bar.strip()) {
      const double stops = strip->x / -game::InventoryBar::kScrollStep;
      EXPECT_TRUE(std::abs(stops - std::round(stops)) < 1e-6 && stops >= 0 && stops <= 7) << "strip at " << strip->x;
    }
  }
};

TEST_F(RandomPlay, RandomTapsNeitherCrashNorLockTheGame) {
  // A new game, the middle of the route, and just before the exit.
  const std::size_t points[] = {2, steps.size() / 2, steps.size() - 3};
  std::mt19937 rng(20261224);
  for (std::size_t point : points) {
    SCOPED_TRACE(steps[point].title);
    start();
    for (std::size_t i = 0; i < point; ++i) run(steps[i].lines);
    ASSERT_FALSE(HasFatalFailure());
    for (int b = 0; b < 10; ++b) {
      burst(rng, 100);
      ASSERT_FALSE(HasFatalFailure());
      expectAtRest("burst " + std::to_string(b));
      expectNothingLost("burst " + std::to_string(b));
    }
  }
}

}  // namespace
