#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game_fixture.h"

using game::Counted;
using game::MyVar;

// Pages 2 to 8 of the examination panel, played through the bar and the page controls.
class PagesTwoToEightTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    newGame();
  }
  void carry(std::initializer_list<int> items) {
    for (int item : items) {
      session->runtime.run([&] { ads().bar.subtakeInv(item); });
      run("wait 900\n");
    }
  }
  void tapItem(int item) { run("tap pannals.content.md" + std::to_string(item) + "\n"); }
  void tapPage(const std::string& control) { run("tap panel.page." + control + "\n"); }
  // Opens the page of `examined`, which must be carried.
  void open(int examined, int page) {
    tapItem(examined);
    ASSERT_EQ(ads().panel.shownPage(), page);
  }
  bool carries(int item) {
    const auto& list = ads().f.array;
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  int pageFrame() { return ads().panel.clip()->clip("page").currentFrame(); }
  int look(int item) { return ads().bar.item(item)->clip("bb").currentFrame(); }
  bool pageShows(const std::string& child) { return ads().panel.clip()->object("page." + child).visible; }
  // After a hand-over the panel closes half a second later and the take's spin ends.
  void expectClosedAfterHandOver() {
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 900\nexpect panel.frame 1\nexpect panel.x 600\n");
    EXPECT_TRUE(ads().inputEnabled());
  }
  void takeBothLenses(bool placedBetween);
};

struct UseThenTakeCase {
  const char* name;
  int examined, page, accepts;
  const char* reward;
  int rewardItem;
  std::function<bool(const MyVar&)> used, taken;
};

const UseThenTakeCase kUseThenTake[] = {
    {"glucose bottle", 15, 2, 4, "gulcosebottle2", 33, [](const MyVar& m) { return m.steel1_hitted; },
     [](const MyVar& m) { return m.GulcosebottleTakeArr.isTrue(2); }},
    {"hook piece", 23, 3, 19, "hookstick", 24, [](const MyVar& m) { return m.HookpieceHitTakeArr.isTrue(1); },
     [](const MyVar& m) { return m.hookstickNum == 1; }},
};

// The right item fades its overlay in and offers the reward; a wrong one does nothing and
// stays selected; the reward replaces the examined item in the bar.
TEST_F(PagesTwoToEightTest, UseThenTakePagesAcceptOnlyTheirItemAndHandTheRewardOver) {
  for (const auto& c : kUseThenTake) {
    SCOPED_TRACE(c.name);
    carry({c.examined, c.accepts, 7});
    open(c.examined, c.page);
    tapItem(7);
    tapPage("box1");
    EXPECT_EQ(pageFrame(), 1);
    EXPECT_TRUE(ads().bar.item(7)->selected());
    EXPECT_TRUE(carries(7));
    tapItem(c.accepts);
    tapPage("box1");
    EXPECT_TRUE(c.used(ads().my));
    EXPECT_FALSE(carries(c.accepts));
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 510\n");
    EXPECT_EQ(pageFrame(), 2);
    EXPECT_EQ(look(c.examined), 2);
    EXPECT_TRUE(ads().inputEnabled());
    tapPage(c.reward);
    EXPECT_TRUE(c.taken(ads().my));
    EXPECT_FALSE(carries(c.examined));
    run("wait 900\nexpect panel.frame 1\n");
    EXPECT_TRUE(carries(c.rewardItem));
    EXPECT_TRUE(ads().inputEnabled());
    run("tap pannals.content.md7\n");  // let go of the plain item for the next case
  }
}

// A record written half-way (the reward taken, the later flag set, but the earlier use not
// recorded) makes the reaction skip a stage; input must still come back on.
TEST_F(PagesTwoToEightTest, AReactionThatSkipsAheadLeavesInputOn) {
  struct Case {
    const char* name;
    int examined, page, accepts;
    std::function<void(MyVar&)> partial;
    int restsOn;
  } cases[] = {
      {"page 2 reward already taken", 15, 2, 4, [](MyVar& m) { m.GulcosebottleTakeArr.set(2, true); }, 2},
      {"page 3 reward already taken", 23, 3, 19, [](MyVar& m) { m.hookstickNum = 1; }, 2},
      {"page 7 lighter already used", 59, 7, 30, [](MyVar& m) { m.LighterHitArr.set(1, true); }, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    carry({c.examined, c.accepts});
    c.partial(ads().my);
    open(c.examined, c.page);
    tapItem(c.accepts);
    tapPage("box1");
    run("wait 600\n");
    EXPECT_EQ(pageFrame(), c.restsOn);
    EXPECT_TRUE(ads().inputEnabled());
    run("tap panel.btn\n");
  }
}

// Every page comes back at the stage its flags call for, with the look to match.
TEST_F(PagesTwoToEightTest, PagesRestoreTheirStageFromTheFlags) {
  struct Case {
    const char* name;
    int examined, page;
    std::function<void(MyVar&)> flags;
    int frame;
    std::vector<std::pair<const char*, bool>> shown;
    int lookFrame;  // 0: the stage sets no look
  } cases[] = {
      {"seal prised off", 15, 2, [](MyVar& m) { m.steel1_hitted = true; }, 2, {{"gulcosebottle2", true}}, 2},
      {"hook fitted and taken", 23, 3,
       [](MyVar& m) {
         m.HookpieceHitTakeArr.set(1, true);
         m.hookstickNum = 1;
       },
       2, {{"hookstick", false}}, 0},
      {"cap open", 2, 6, [](MyVar& m) { m.OpenArr.set(3, true); }, 10, {{"tube2", true}}, 2},
      {"stethoscope rod taken", 42, 4, [](MyVar& m) { m.steelrodNum = 1; }, 1, {{"steelrod", false}}, 1},
      {"bottle with cloth", 59, 7, [](MyVar& m) { m.cloth1_hitted = true; }, 2, {}, 2},
      {"bottle burnt open", 59, 7,
       [](MyVar& m) {
         m.cloth1_hitted = true;
         m.LighterHitArr.set(1, true);
       },
       25, {{"greenbottle3", true}, {"gb1", true}}, 3},
      {"bottle 3 taken", 59, 7,
       [](MyVar& m) {
         m.cloth1_hitted = true;
         m.LighterHitArr.set(1, true);
         m.GreenbottleTakeArr.set(3, true);
       },
       25, {{"greenbottle3", false}, {"gb1", false}, {"gb2", false}, {"gb3", false}, {"gb4", false}}, 0},
      {"strap cut", 26, 8,
       [](MyVar& m) {
         m.KnifeHitArr.set(1, true);
         m.knife1_hitted = true;
       },
       2, {{"open5door", true}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    carry({c.examined});
    c.flags(ads().my);
    open(c.examined, c.page);
    EXPECT_EQ(pageFrame(), c.frame);
    for (const auto& [child, visible] : c.shown) EXPECT_EQ(pageShows(child), visible) << child;
    if (c.lookFrame) {
      EXPECT_EQ(look(c.examined), c.lookFrame);
    }
    EXPECT_TRUE(ads().inputEnabled());
    run("tap panel.btn\n");
  }
}

TEST_F(PagesTwoToEightTest, TheStethoscopeGivesUpItsRod) {
  carry({42});
  open(42, 4);
  tapPage("steelrod");
  EXPECT_EQ(ads().my.steelrodNum, 1);
  EXPECT_FALSE(carries(42));
  EXPECT_FALSE(pageShows("steelrod"));
  expectClosedAfterHandOver();
  EXPECT_TRUE(carries(43));
}

// The first lens joins the bar and leaves the page open; the second empties the box. A lens
// placed in between means the second one is taken into the bar afresh.
void PagesTwoToEightTest::takeBothLenses(bool placedBetween) {
  carry({52});
  open(52, 5);
  tapPage("lens1");  // still under its lid
  EXPECT_TRUE(ads().my.LensTakeArr.isFalse(1));
  tapPage("lid1");
  EXPECT_EQ(ads().panel.clip()->clip("page.lid1").currentFrame(), 2);
  EXPECT_EQ(ads().bar.item(52)->clip("bb.lid1").currentFrame(), 2);
  tapPage("lens1");
  run("wait 900\n");
  EXPECT_EQ(ads().my.LensCount, 1);
  EXPECT_TRUE(carries(53));
  EXPECT_FALSE(ads().bar.item(52)->object("bb.lens1").visible);
  EXPECT_EQ(ads().panel.shownPage(), 5);
  if (placedBetween) {
    session->runtime.run([&] { ads().pieces.placePiece(Counted::Lens); });
    EXPECT_FALSE(carries(53));
  }
  // Reopening shows the first lid open and its lens gone.
  run("tap panel.btn\n");
  open(52, 5);
  EXPECT_EQ(ads().panel.clip()->clip("page.lid1").currentFrame(), 2);
  EXPECT_FALSE(pageShows("lens1"));
  tapPage("lid2");
  tapPage("lens2");
  EXPECT_EQ(ads().my.LensTakeCount, 2);
  EXPECT_EQ(ads().my.LensCount, placedBetween ? 1 : 2);
  EXPECT_FALSE(carries(52));
  run("wait 2100\nexpect panel.frame 1\n");
  EXPECT_TRUE(carries(53));
  EXPECT_TRUE(ads().inputEnabled());
}

TEST_F(PagesTwoToEightTest, TheLensBoxGivesTwoLensesAndLeavesWithTheSecond) { takeBothLenses(false); }
TEST_F(PagesTwoToEightTest, TheSecondLensIsTakenAfreshWhenTheFirstWasPlaced) { takeBothLenses(true); }

TEST_F(PagesTwoToEightTest, TheGreenBottleIsClothedLitAndGivesBottleThree) {
  carry({59, 30, 61});
  open(59, 7);
  tapItem(61);
  tapPage("box1");  // the lighter is not what goes round the neck
  EXPECT_FALSE(ads().my.cloth1_hitted);
  tapItem(61);
  tapItem(30);
  tapPage("box1");
  run("wait 510\n");
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_EQ(look(59), 2);
  tapItem(61);
  tapPage("box2");
  EXPECT_TRUE(ads().my.LighterHitArr.isTrue(1));
  EXPECT_FALSE(carries(61));
  run("wait 100\n");
  EXPECT_FALSE(ads().inputEnabled());  // the flame is burning the seal off
  run("wait 500\n");
  EXPECT_EQ(pageFrame(), 25);
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_EQ(look(59), 3);
  tapPage("greenbottle3");
  EXPECT_TRUE(ads().my.GreenbottleTakeArr.isTrue(3));
  for (const char* d : {"gb1", "gb2", "gb3", "gb4"}) EXPECT_FALSE(pageShows(d)) << d;
  EXPECT_FALSE(carries(59));
  expectClosedAfterHandOver();
  EXPECT_TRUE(carries(62));
}

// The knife cuts the strap and comes back; the door shows the acid note; the close button
// shuts the door again, but what was read stays known.
TEST_F(PagesTwoToEightTest, TheMachineIsCutOpenAndItsDoorClosesWithThePanel) {
  carry({26, 21});
  open(26, 8);
  tapItem(21);
  tapPage("box1");
  EXPECT_TRUE(ads().my.KnifeHitArr.isTrue(1));
  EXPECT_FALSE(carries(21));
  run("wait 710\n");
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_EQ(look(26), 2);
  EXPECT_TRUE(ads().my.knife1_hitted);
  run("wait 900\n");
  EXPECT_TRUE(carries(21));
  EXPECT_TRUE(ads().inputEnabled());
  tapPage("open5door");
  EXPECT_EQ(pageFrame(), 3);
  EXPECT_TRUE(ads().my.AcidClue);
  EXPECT_EQ(look(26), 3);
  run("tap panel.btn\n");
  EXPECT_TRUE(ads().my.OpenArr.isFalse(5));
  open(26, 8);
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_TRUE(pageShows("open5door"));
  EXPECT_TRUE(ads().my.AcidClue);
  EXPECT_TRUE(carries(21));  // reopening does not hand the knife back twice
}

// Cut after the knife's other use: it is withdrawn for good and input still comes back.
TEST_F(PagesTwoToEightTest, TheKnifesLastUseOnTheMachineWithdrawsIt) {
  carry({26, 21});
  ads().my.KnifeHitArr.set(2, true);
  ads().my.knife2_hitted = true;
  open(26, 8);
  tapItem(21);
  tapPage("box1");
  run("wait 1700\n");
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_FALSE(carries(21));
  EXPECT_TRUE(ads().inputEnabled());
}

// The cap's lid swings open with input held; the tube piece inside joins the tube's count.
TEST_F(PagesTwoToEightTest, TheCapOpensOnATubePieceThatJoinsTheCount) {
  for (int carried : {0, 1}) {
    SCOPED_TRACE(carried ? "a tube piece already carried" : "no tube yet");
    carry({2});
    if (carried) {
      ads().my.TubeCount = 1;
      carry({10});
    }
    open(2, 6);
    tapPage("open3door");
    EXPECT_TRUE(ads().my.OpenArr.isTrue(3));
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 200\n");
    EXPECT_EQ(pageFrame(), 10);
    EXPECT_TRUE(ads().inputEnabled());
    EXPECT_EQ(look(2), 2);
    tapPage("tube2");
    EXPECT_TRUE(ads().my.TubeTakeArr.isTrue(2));
    EXPECT_FALSE(carries(2));
    run("wait 900\nexpect panel.frame 1\n");
    EXPECT_EQ(ads().my.TubeCount, carried + 1);
    EXPECT_TRUE(carries(10));
    EXPECT_TRUE(ads().inputEnabled());
    ads().my.OpenArr.set(3, false);
    ads().my.TubeTakeArr.set(2, false);
  }
}
