/*
 * Plays the panel page where three slide pieces are placed, treated and taken out again as
 * prepared slides. Each test covers one of these stages: it sets fields of ads().my and the
 * carried items directly, then drives the page with script lines that mix taps, waits and
 * expectations. That state is set before the page opens, so a later stage starts without playing
 * the earlier ones.
 */
#include <gtest/gtest.h>

#include "page_fixture.h"

class SlideHolderPageTest : public PageFixture {
 protected:
  // p runs from 1 to 3 and is also the index into SlidepieceHitArr.
  std::string position(int p) { return "panel.page.box1.slidepiece" + std::to_string(p); }
  // Pieces placed in every position and the holder in the bar, with the given items besides.
  void holderFilled(std::initializer_list<int> items) {
    auto& m = ads().my;
    for (int p = 1; p <= 3; ++p) m.SlidepieceHitArr.set(p, true);
    m.SlidepieceHitCount = 3;
    m.slidesNum = 1;
    give({item::SlideHolder});
    give(items);
  }
  void openHolder() { run("tap pannals.content.md35\nexpect panel.frame 12\n"); }
};

TEST_F(SlideHolderPageTest, PiecesFillThePositionsInOrderAndTheLastTakesTheItem) {
  newGame();
  session->runtime.run([&] {
    ads().my.SlidepieceCount = 3;
    ads().bar.subtakeInv(34);
    ads().pieces.StextFun();
  });
  run("wait 900\ntap pannals.content.md34\nexpect panel.frame 12\n");
  // Without the pieces selected the holder takes nothing.
  run("tap panel.page.box1\n");
  EXPECT_TRUE(ads().my.SlidepieceHitArr.isFalse(1));
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    run("expect " + position(p) + ".visible false\n");
    select(item::SlidePiece);
    run("tap panel.page.box1\nexpect " + position(p) + ".visible true\nexpect MyVar.SlidepieceHitArr[" +
        std::to_string(p) + "] true\n");
    EXPECT_EQ(ads().my.SlidepieceCount, 3 - p);
    // The label is read only while pieces remain: 2 after p = 1, 1 after p = 2; after p = 3 the
    // item has left the bar.
    if (p < 3) run("expect pannals.content.md34.txt.stext.text " + std::to_string(3 - p) + "\n");
    EXPECT_EQ(carried(item::SlidePiece), p < 3);
    EXPECT_TRUE(ads().inputEnabled());
  }
  run("expect panel.frame 12\n");
}

TEST_F(SlideHolderPageTest, EachPositionTakesOnlyItsOwnTreatment) {
  newGame();
  holderFilled({32, 31, 6});
  openHolder();
  // Index 0 is padding, so that treatment[p] matches the positions, which count from 1.
  const int treatment[] = {0, 32, 31, 6};
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    for (int other : {32, 31, 6}) {
      // Spent treatments are no longer carried, so the wrong ones tried shrink: 31 and 6 at
      // position 1, only 6 at position 2, none at position 3.
      if (other == treatment[p] || !carried(other)) continue;
      select(other);
      run("tap " + position(p) + "\n");
      EXPECT_TRUE(carried(other)) << other;
      select(other);
    }
    // No prepared slide can be taken before all three are treated.
    EXPECT_FALSE(carried(item::Slide1));
    select(treatment[p]);
    run("tap " + position(p) + "\n");
    EXPECT_FALSE(carried(treatment[p]));
    // Input locks as the treatment is spent and must be free again after the wait below.
    EXPECT_FALSE(ads().inputEnabled());
    run("wait 300\nexpect " + position(p) + ".frame 15\nexpect pannals.content.md35.bb.slidepiece" + std::to_string(p) +
        ".frame 2\n");
    EXPECT_TRUE(ads().inputEnabled());
  }
  EXPECT_TRUE(ads().my.InjectionHitArr.isTrue(2) && ads().my.ToothHitArr.isTrue(2) && ads().my.ToothHitArr.isTrue(3));
  // The prepared slide inside position p is numbered p + 3, hence slidepiece4 in position 1.
  run("tap " + position(1) + ".slidepiece4\n");
  EXPECT_TRUE(carried(item::Slide1));
}

// Opening the page with all three treated shows every position on "a3", whose own step asks
// for the all-treated check again: that must settle, not recurse, and offer the slides.
TEST_F(SlideHolderPageTest, ReopenedAfterTheTreatmentsItOffersTheSlidesAndTheLastClosesIt) {
  newGame();
  auto& m = ads().my;
  // The same three flags the treatments leave set in the test above.
  m.InjectionHitArr.set(2, true);
  m.ToothHitArr.set(2, true);
  m.ToothHitArr.set(3, true);
  holderFilled({});
  openHolder();
  EXPECT_TRUE(ads().inputEnabled());
  for (int p = 1; p <= 3; ++p) run("expect " + position(p) + ".frame 15\n");
  run("tap " + position(2) + ".slidepiece5\nexpect " + position(2) + ".slidepiece5.visible false\n");
  EXPECT_TRUE(carried(item::Slide2));
  run("wait 900\nexpect panel.frame 12\nexpect pannals.content.md35.bb.slidepiece2.visible false\n");
  run("tap panel.btn\nexpect panel.frame 1\n");
  openHolder();
  // A taken slide must stay gone when the page is built up again.
  run("expect " + position(2) + ".slidepiece5.visible false\n");
  run("tap " + position(1) + ".slidepiece4\nwait 900\nexpect panel.frame 12\n");
  run("tap " + position(3) + ".slidepiece6\n");
  EXPECT_TRUE(carried(item::Slide1) && carried(item::Slide2) && carried(item::Slide3));
  // The holder leaves the bar with the last slide, checked before the wait that sees the page
  // closed.
  EXPECT_FALSE(carried(item::SlideHolder));
  run("wait 520\nexpect panel.frame 1\n");
}
