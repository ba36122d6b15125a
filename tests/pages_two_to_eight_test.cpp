#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "page_fixture.h"

using game::Counted;
using game::MyVar;

// Pages 2 to 8 of the examination panel, played through the bar and the page controls.
class PagesTwoToEightTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    newGame();
  }
  void tapPage(const std::string& control) { run("tap panel.page." + control + "\n"); }
  int lookFrame(int item) { return ads().bar.item(item)->clip("bb").currentFrame(); }
  // Opens the page of `examined`, which must be carried.
  void open(int examined, int page) {
    select(examined);
    ASSERT_EQ(ads().panel.shownPage(), page);
  }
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
    {"glucose bottle", item::GlucoseBottle, 2, item::Steel, "gulcosebottle2", item::GlucoseBottle2,
     [](const MyVar& m) { return m.steel1_hitted; }, [](const MyVar& m) { return m.GulcosebottleTakeArr.isTrue(2); }},
    {"hook piece", item::HookPiece2, 3, item::HookPiece1, "hookstick", item::HookStick,
     [](const MyVar& m) { return m.HookpieceHitTakeArr.isTrue(1); },
     [](const MyVar& m) { return m.hookstickNum == 1; }},
};

// The right item fades its overlay in and offers the reward; a wrong one does nothing and
// stays selected; the reward replaces the examined item in the bar.
TEST_F(PagesTwoToEightTest, UseThenTakePagesAcceptOnlyTheirItemAndHandTheRewardOver) {
  for (const auto& c : kUseThenTake) {
    SCOPED_TRACE(c.name);
    give({c.examined, c.accepts, 7});
    open(c.examined, c.page);
    select(item::Tincture);
    tapPage("box1");
    EXPECT_EQ(pageFrame(), 1);
    EXPECT_TRUE(ads().bar.item(7)->selected());
    EXPECT_TRUE(carried(item::Tincture));
    select(c.accepts);
    tapPage("box1");
    EXPECT_TRUE(c.used(ads().my));
    EXPECT_FALSE(carried(c.accepts));
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 510\n");
    EXPECT_EQ(pageFrame(), 2);
    EXPECT_EQ(lookFrame(c.examined), 2);
    EXPECT_TRUE(ads().inputEnabled());
    tapPage(c.reward);
    EXPECT_TRUE(c.taken(ads().my));
    EXPECT_FALSE(carried(c.examined));
    run("wait 900\nexpect panel.frame 1\n");
    EXPECT_TRUE(carried(c.rewardItem));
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
      {"page 2 reward already taken", item::GlucoseBottle, 2, item::Steel,
       [](MyVar& m) { m.GulcosebottleTakeArr.set(2, true); }, 2},
      {"page 3 reward already taken", item::HookPiece2, 3, item::HookPiece1, [](MyVar& m) { m.hookstickNum = 1; }, 2},
      {"page 7 lighter already used", item::GreenBottle2, 7, item::Cloth,
       [](MyVar& m) { m.LighterHitArr.set(1, true); }, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    give({c.examined, c.accepts});
    c.partial(ads().my);
    open(c.examined, c.page);
    select(c.accepts);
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
      {"seal prised off",
       item::GlucoseBottle,
       2,
       [](MyVar& m) { m.steel1_hitted = true; },
       2,
       {{"gulcosebottle2", true}},
       2},
      {"hook fitted and taken",
       23,
       3,
       [](MyVar& m) {
         m.HookpieceHitTakeArr.set(1, true);
         m.hookstickNum = 1;
       },
       2,
       {{"hookstick", false}},
       0},
      {"cap open", item::Cap, 6, [](MyVar& m) { m.OpenArr.set(3, true); }, 10, {{"tube2", true}}, 2},
      {"stethoscope rod taken", item::Stethoscope, 4, [](MyVar& m) { m.steelrodNum = 1; }, 1, {{"steelrod", false}}, 1},
      {"bottle with cloth", item::GreenBottle2, 7, [](MyVar& m) { m.cloth1_hitted = true; }, 2, {}, 2},
      {"bottle burnt open",
       59,
       7,
       [](MyVar& m) {
         m.cloth1_hitted = true;
         m.LighterHitArr.set(1, true);
       },
       25,
       {{"greenbottle3", true}, {"gb1", true}},
       3},
      {"bottle 3 taken",
       59,
       7,
       [](MyVar& m) {
         m.cloth1_hitted = true;
         m.LighterHitArr.set(1, true);
         m.GreenbottleTakeArr.set(3, true);
       },
       25,
       {{"greenbottle3", false}, {"gb1", false}, {"gb2", false}, {"gb3", false}, {"gb4", false}},
       0},
      {"strap cut",
       26,
       8,
       [](MyVar& m) {
         m.KnifeHitArr.set(1, true);
         m.knife1_hitted = true;
       },
       2,
       {{"open5door", true}},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    give({c.examined});
    c.flags(ads().my);
    open(c.examined, c.page);
    EXPECT_EQ(pageFrame(), c.frame);
    for (const auto& [child, visible] : c.shown) EXPECT_EQ(pageShows(child), visible) << child;
    if (c.lookFrame) {
      EXPECT_EQ(lookFrame(c.examined), c.lookFrame);
    }
    EXPECT_TRUE(ads().inputEnabled());
    run("tap panel.btn\n");
  }
}

TEST_F(PagesTwoToEightTest, TheStethoscopeGivesUpItsRod) {
  give({item::Stethoscope});
  open(item::Stethoscope, 4);
  tapPage("steelrod");
  EXPECT_EQ(ads().my.steelrodNum, 1);
  EXPECT_FALSE(carried(item::Stethoscope));
  EXPECT_FALSE(pageShows("steelrod"));
  expectClosedAfterHandOver();
  EXPECT_TRUE(carried(item::SteelRod));
}

// The first lens joins the bar and leaves the page open; the second empties the box. A lens
// placed in between means the second one is taken into the bar afresh.
void PagesTwoToEightTest::takeBothLenses(bool placedBetween) {
  give({item::LensBox});
  open(item::LensBox, 5);
  tapPage("lens1");  // still under its lid
  EXPECT_TRUE(ads().my.LensTakeArr.isFalse(1));
  tapPage("lid1");
  EXPECT_EQ(ads().panel.clip()->clip("page.lid1").currentFrame(), 2);
  EXPECT_EQ(ads().bar.item(52)->clip("bb.lid1").currentFrame(), 2);
  tapPage("lens1");
  run("wait 900\n");
  EXPECT_EQ(ads().my.LensCount, 1);
  EXPECT_TRUE(carried(item::Lens));
  EXPECT_FALSE(ads().bar.item(52)->object("bb.lens1").visible);
  EXPECT_EQ(ads().panel.shownPage(), 5);
  if (placedBetween) {
    session->runtime.run([&] { ads().pieces.placePiece(Counted::Lens); });
    EXPECT_FALSE(carried(item::Lens));
  }
  // Reopening shows the first lid open and its lens gone.
  run("tap panel.btn\n");
  open(item::LensBox, 5);
  EXPECT_EQ(ads().panel.clip()->clip("page.lid1").currentFrame(), 2);
  EXPECT_FALSE(pageShows("lens1"));
  tapPage("lid2");
  tapPage("lens2");
  EXPECT_EQ(ads().my.LensTakeCount, 2);
  EXPECT_EQ(ads().my.LensCount, placedBetween ? 1 : 2);
  EXPECT_FALSE(carried(item::LensBox));
  run("wait 2100\nexpect panel.frame 1\n");
  EXPECT_TRUE(carried(item::Lens));
  EXPECT_TRUE(ads().inputEnabled());
}

TEST_F(PagesTwoToEightTest, TheLensBoxGivesTwoLensesAndLeavesWithTheSecond) { takeBothLenses(false); }
TEST_F(PagesTwoToEightTest, TheSecondLensIsTakenAfreshWhenTheFirstWasPlaced) { takeBothLenses(true); }

TEST_F(PagesTwoToEightTest, TheGreenBottleIsClothedLitAndGivesBottleThree) {
  give({item::GreenBottle2, item::Cloth, item::Lighter2});
  open(item::GreenBottle2, 7);
  select(item::Lighter2);
  tapPage("box1");  // the lighter is not what goes round the neck
  EXPECT_FALSE(ads().my.cloth1_hitted);
  select(item::Lighter2);
  select(item::Cloth);
  tapPage("box1");
  run("wait 510\n");
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_EQ(lookFrame(item::GreenBottle2), 2);
  select(item::Lighter2);
  tapPage("box2");
  EXPECT_TRUE(ads().my.LighterHitArr.isTrue(1));
  EXPECT_FALSE(carried(item::Lighter2));
  run("wait 100\n");
  EXPECT_FALSE(ads().inputEnabled());  // the flame is burning the seal off
  run("wait 500\n");
  EXPECT_EQ(pageFrame(), 25);
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_EQ(lookFrame(item::GreenBottle2), 3);
  tapPage("greenbottle3");
  EXPECT_TRUE(ads().my.GreenbottleTakeArr.isTrue(3));
  for (const char* d : {"gb1", "gb2", "gb3", "gb4"}) EXPECT_FALSE(pageShows(d)) << d;
  EXPECT_FALSE(carried(item::GreenBottle2));
  expectClosedAfterHandOver();
  EXPECT_TRUE(carried(item::GreenBottle3));
}

// The knife cuts the strap and comes back; the door shows the acid note; the close button
// shuts the door again, but what was read stays known.
TEST_F(PagesTwoToEightTest, TheMachineIsCutOpenAndItsDoorClosesWithThePanel) {
  give({item::BpMachine, item::Knife});
  open(item::BpMachine, 8);
  select(item::Knife);
  tapPage("box1");
  EXPECT_TRUE(ads().my.KnifeHitArr.isTrue(1));
  EXPECT_FALSE(carried(item::Knife));
  run("wait 710\n");
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_EQ(lookFrame(item::BpMachine), 2);
  EXPECT_TRUE(ads().my.knife1_hitted);
  run("wait 900\n");
  EXPECT_TRUE(carried(item::Knife));
  EXPECT_TRUE(ads().inputEnabled());
  tapPage("open5door");
  EXPECT_EQ(pageFrame(), 3);
  EXPECT_TRUE(ads().my.AcidClue);
  EXPECT_EQ(lookFrame(item::BpMachine), 3);
  run("tap panel.btn\n");
  EXPECT_TRUE(ads().my.OpenArr.isFalse(5));
  open(item::BpMachine, 8);
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_TRUE(pageShows("open5door"));
  EXPECT_TRUE(ads().my.AcidClue);
  EXPECT_TRUE(carried(item::Knife));  // reopening does not hand the knife back twice
}

// Cut after the knife's other use: it is withdrawn for good and input still comes back.
TEST_F(PagesTwoToEightTest, TheKnifesLastUseOnTheMachineWithdrawsIt) {
  give({item::BpMachine, item::Knife});
  ads().my.KnifeHitArr.set(2, true);
  ads().my.knife2_hitted = true;
  open(item::BpMachine, 8);
  select(item::Knife);
  tapPage("box1");
  run("wait 1700\n");
  EXPECT_EQ(pageFrame(), 2);
  EXPECT_FALSE(carried(item::Knife));
  EXPECT_TRUE(ads().inputEnabled());
}

// The cap's lid swings open with input held; the tube piece inside joins the tube's count.
TEST_F(PagesTwoToEightTest, TheCapOpensOnATubePieceThatJoinsTheCount) {
  for (int piecesBefore : {0, 1}) {
    SCOPED_TRACE(piecesBefore ? "a tube piece already carried" : "no tube yet");
    give({item::Cap});
    if (piecesBefore) {
      ads().my.TubeCount = 1;
      give({item::Tube});
    }
    open(item::Cap, 6);
    tapPage("open3door");
    EXPECT_TRUE(ads().my.OpenArr.isTrue(3));
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 200\n");
    EXPECT_EQ(pageFrame(), 10);
    EXPECT_TRUE(ads().inputEnabled());
    EXPECT_EQ(lookFrame(item::Cap), 2);
    tapPage("tube2");
    EXPECT_TRUE(ads().my.TubeTakeArr.isTrue(2));
    EXPECT_FALSE(carried(item::Cap));
    run("wait 900\nexpect panel.frame 1\n");
    EXPECT_EQ(ads().my.TubeCount, piecesBefore + 1);
    EXPECT_TRUE(carried(item::Tube));
    EXPECT_TRUE(ads().inputEnabled());
    ads().my.OpenArr.set(3, false);
    ads().my.TubeTakeArr.set(2, false);
  }
}
