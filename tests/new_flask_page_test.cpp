/*
 * Plays through the page where three acids go into a stand one after the other, each followed by a
 * door, until a finished flask can be taken. The fixture opens the page and offers carried items
 * to its boxes. The tests then compare what has to agree: the page's frame and overlays, the look
 * of the flask in the bar, and the flags for acids, doors and the taken flask. Acid and door must
 * alternate, and input is locked while each takes effect.
 */
#include <gtest/gtest.h>

#include "page_fixture.h"

namespace {

// The stand's doors, where a player taps once an acid is in (stage coordinates).
std::string tapDoor(int step) { return "tapxy " + std::to_string(142 + 100 * (step - 1)) + " 482\n"; }

}  // namespace

class NewFlaskPageTest : public PageFixture {
 protected:
  void openFlask() { run("tap pannals.content.md48\nexpect panel.frame 10\n"); }
  void closePanel() { run("tap panel.btn\nexpect panel.frame 1\n"); }
  // Selects `acid`, taps `target` and deselects again if the page did not take it.
  bool offer(int acid, const std::string& target) {
    select(acid);
    run("tap panel.page." + target + "\n");
    // The item leaving the bar is the sign that the page accepted it.
    const bool taken = !carried(acid);
    // A refused acid left selected would turn the select of its next offer into a deselect.
    if (!taken) select(acid);
    return taken;
  }
};

// Before the BP machine's note has been read nothing reacts; afterwards box1 takes acid 46 only.
TEST_F(NewFlaskPageTest, TheFirstAcidWaitsForTheClueAndMustBeTheSecondBottle) {
  newGame();
  give({item::Acid2, item::Acid1, item::Acid3, item::NewFlask});
  openFlask();
  run("expect panel.page.ncNew1.alpha 0\n");
  // 46 is refused here as well, although it is the right acid: without AcidClue the choice does
  // not matter.
  for (int acid : {46, 45, 47}) {
    EXPECT_FALSE(offer(acid, "box1")) << acid;
    EXPECT_TRUE(ads().my.AcidHitArr.isFalse(1));
  }
  // The page is closed before the clue is set, so this covers a clue already known on opening, not
  // one that arrives while the page is open.
  closePanel();
  ads().my.AcidClue = true;
  openFlask();
  for (int acid : {45, 47}) EXPECT_FALSE(offer(acid, "box1")) << acid;
  EXPECT_TRUE(offer(46, "box1"));
  EXPECT_TRUE(ads().my.AcidHitArr.isTrue(1));
}

TEST_F(NewFlaskPageTest, ThreeAcidsInOrderOpenTheDoorsAndGiveFlaskThree) {
  newGame();
  ads().my.AcidClue = true;
  give({item::BpMachine, item::Acid2, item::Acid1, item::Acid3, item::NewFlask});
  openFlask();
  struct Step {
    int acid;
    const char *target, *overlay;
    // The flask's look with the acid in, then the page frame and the look once the door is open.
    // In step 2 the look goes from 3 to 4 with acid 45, then to 5 as the door brings the page to
    // frame 64.
    int filled, nextRest, nextLook;
  };
  const Step steps[] = {
      {46, "box1", "ncNew1", 2, 31, 3}, {45, "box2", "ncNew2", 4, 64, 5}, {47, "box3", "ncNew3", 6, 95, 7}};
  int k = 0;
  for (const Step& s : steps) {
    ++k;
    SCOPED_TRACE(s.target);
    for (int other : {46, 45, 47}) {
      // Acids used in earlier steps are no longer carried: step 1 tries two wrong ones, step 2
      // only 47, step 3 none.
      if (other != s.acid && carried(other)) {
        EXPECT_FALSE(offer(other, s.target)) << other;
      }
    }
    ASSERT_TRUE(offer(s.acid, s.target));
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 520\nexpect " + look(item::NewFlask) + " " + std::to_string(s.filled) + "\nexpect panel.page." +
        s.overlay + ".alpha 1\nexpect panel.page." + s.target + ".visible false\n");
    EXPECT_TRUE(ads().inputEnabled());
    // Doors 1 to 3 are kept in OpenArr 8 to 10; filling a box must not open its door by itself.
    EXPECT_TRUE(ads().my.OpenArr.isFalse(7 + k));
    EXPECT_EQ(carried(item::BpMachine), true);
    run(tapDoor(k));
    EXPECT_TRUE(ads().my.OpenArr.isTrue(7 + k));
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 700\n");
    EXPECT_EQ(pageFrame(), s.nextRest);
    EXPECT_TRUE(ads().inputEnabled());
    run("expect " + look(item::NewFlask) + " " + std::to_string(s.nextLook) + "\n");
  }
  // The last door also sends the BP machine away.
  EXPECT_FALSE(carried(item::BpMachine));
  run("tap panel.page.flask3\n");
  EXPECT_TRUE(ads().my.FlaskTakeArr.isTrue(3));
  EXPECT_FALSE(carried(item::NewFlask));
  EXPECT_TRUE(carried(item::Flask3));
  run("wait 520\nexpect panel.frame 1\n");
}

// Each stage comes back from the record alone when the page is opened again.
TEST_F(NewFlaskPageTest, ReopeningShowsTheStageTheRecordCallsFor) {
  struct Case {
    const char* name;
    // These are indices into AcidHitArr (1 to 3) and OpenArr (8 to 10), not item numbers.
    std::initializer_list<int> acids, doors;
    int frame, look;  // look: what the page itself sets, 0 when it leaves the bar's look alone
    const char* check;
  };
  const Case cases[] = {
      {"first acid in", {1}, {}, 1, 0, "expect panel.page.ncNew1.alpha 1\nexpect panel.page.box1.visible false\n"},
      {"first door open", {1}, {8}, 31, 3, "expect panel.page.ncNew2.alpha 0\nexpect panel.page.box2.visible true\n"},
      {"second acid in", {1, 2}, {8}, 31, 0, "expect panel.page.ncNew2.alpha 1\n"},
      {"all doors open", {1, 2, 3}, {8, 9, 10}, 95, 7, "expect panel.page.flask3.visible true\n"},
  };
  newGame();
  give({item::NewFlask});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& m = ads().my;
    // All cases share one game, so the flags of the case before are cleared first.
    for (int k = 1; k <= 3; ++k) m.AcidHitArr.set(k, false);
    for (int k = 8; k <= 10; ++k) m.OpenArr.set(k, false);
    for (int k : c.acids) m.AcidHitArr.set(k, true);
    for (int k : c.doors) m.OpenArr.set(k, true);
    m.AcidClue = true;
    // Puts the bar's look back to 1, so a later match with 3 or 7 can only come from opening the
    // page.
    session->runtime.run([&] { ads().bar.item(48)->clip("bb").gotoAndStop(1); });
    openFlask();
    EXPECT_EQ(pageFrame(), c.frame);
    run(c.check);
    if (c.look) run("expect " + look(item::NewFlask) + " " + std::to_string(c.look) + "\n");
    // Restoring a stage must not leave input locked, as a fill or an opening door does for a
    // while.
    EXPECT_TRUE(ads().inputEnabled());
    closePanel();
  }
}
