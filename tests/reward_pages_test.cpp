#include <gtest/gtest.h>

#include <functional>

#include "page_fixture.h"

namespace {

struct UsePage {
  int page, examined, accepts, wrong;
  platform::Millis overlayMs;  // fade in, and out again where the page fades it back
  const char* reward;
  int rewardItem;
  std::function<void(game::MyVar&)> rewardAlreadyTaken;
};
// The log names the page, not the bytes of the struct.
void PrintTo(const UsePage& p, std::ostream* out) { *out << "page " << p.page; }

const UsePage kUsePages[] = {
    {9, 16, 5, 54, 900, "key2", 17, [](game::MyVar& m) { m.KeyTakeArr.set(2, true); }},
    {15, 55, 54, 5, 500, "pump2", 56, [](game::MyVar& m) { m.PumpTakeArr.set(2, true); }},
};

}  // namespace

class UsePageTest : public PageFixture, public ::testing::WithParamInterface<UsePage> {};

// The key rod and the pump: the right item at box1 only, then the reward replaces the examined item.
TEST_P(UsePageTest, TakesItsItemThenHandsOverTheReward) {
  const UsePage& p = GetParam();
  newGame();
  give({p.wrong, p.accepts, p.examined});
  run("tap pannals.content.md" + std::to_string(p.examined) + "\nexpect panel.frame " + std::to_string(p.page) +
      "\nexpect panel.page.ncNew.alpha 0\n");
  select(p.wrong);
  run("tap panel.page.box1\n");
  EXPECT_TRUE(carried(p.wrong));
  select(p.wrong);
  select(p.accepts);
  run("tap panel.page.box1\n");
  EXPECT_FALSE(carried(p.accepts));
  EXPECT_FALSE(ads().inputEnabled());
  run("wait " + std::to_string(p.overlayMs + 20) + "\n");
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_TRUE(ads().inputEnabled());
  run("expect " + look(p.examined) + " 2\ntap panel.page." + p.reward + "\n");
  EXPECT_TRUE(carried(p.rewardItem));
  EXPECT_FALSE(carried(p.examined));
  run("wait 520\nexpect panel.frame 1\n");
}

// A record written between the reward's take and the use: "a2" finds the reward gone and
// skips it; the reaction must still hand input back.
TEST_P(UsePageTest, AUseThatFindsTheRewardGoneStillReleasesInput) {
  const UsePage& p = GetParam();
  newGame();
  give({p.accepts, p.examined});
  p.rewardAlreadyTaken(ads().my);
  run("tap pannals.content.md" + std::to_string(p.examined) + "\n");
  select(p.accepts);
  run("tap panel.page.box1\nwait " + std::to_string(p.overlayMs + 20) + "\nexpect panel.page." + p.reward +
      ".visible false\n");
  EXPECT_TRUE(ads().inputEnabled());
}

const auto pageName = [](const auto& info) { return "page" + std::to_string(info.param.page); };
INSTANTIATE_TEST_SUITE_P(KeyRodAndPump, UsePageTest, ::testing::ValuesIn(kUsePages), pageName);

struct OpenPage {
  int page, examined;
  const char* door;
  platform::Millis swingMs;  // 0: opens at once
  const char* reward;        // nullptr: the page only shows something
  int rewardItem;
};
void PrintTo(const OpenPage& p, std::ostream* out) { *out << "page " << p.page; }

class OpenPageTest : public PageFixture, public ::testing::WithParamInterface<OpenPage> {};

TEST_P(OpenPageTest, ShowsItsInsideAndItsReward) {
  const OpenPage& p = GetParam();
  newGame();
  give({p.examined});
  run("tap pannals.content.md" + std::to_string(p.examined) + "\nexpect panel.frame " + std::to_string(p.page) +
      "\ntap panel.page." + p.door + "\n");
  if (p.swingMs) {
    EXPECT_FALSE(ads().inputEnabled());
    run("wait " + std::to_string(p.swingMs) + "\nexpect panel.page.label a3\n");
  } else {
    run("expect panel.page.label a2\n");
  }
  EXPECT_TRUE(ads().inputEnabled());
  run("expect " + look(p.examined) + " 2\n");
  if (p.reward) {
    run("tap panel.page." + std::string(p.reward) + "\n");
    EXPECT_TRUE(carried(p.rewardItem));
    EXPECT_FALSE(carried(p.examined));
    run("wait 520\nexpect panel.frame 1\n");
  } else {
    // The book stays in the bar with its first name piece learned.
    EXPECT_TRUE(ads().my.NameClue1);
    EXPECT_TRUE(carried(p.examined));
  }
}

const OpenPage kOpenPages[] = {
    {11, 25, "open4door", 0, "xray1", 27},
    {13, 60, "open11door", 200, "lighter2", 61},
    {14, 12, "open1door", 0, nullptr, 0},
};
INSTANTIATE_TEST_SUITE_P(CardLighterBook, OpenPageTest, ::testing::ValuesIn(kOpenPages), pageName);
