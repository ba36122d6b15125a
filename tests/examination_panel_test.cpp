#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"

class ExaminationPanelTest : public GameFixture {
 protected:
  void carry(std::initializer_list<int> items) {
    for (int item : items) {
      session->runtime.run([&] { ads().bar.subtakeInv(item); });
      run("wait 900\n");
    }
  }
  int page() { return ads().panel.shownPage(); }
  int carriedCount(int item) {
    return static_cast<int>(std::count(ads().f.array.begin(), ads().f.array.end(), item));
  }
};

TEST_F(ExaminationPanelTest, AnOpenPageIsKeptWhileOtherItemsAreSelectedForIt) {
  newGame();
  carry({42, 52, 7});
  run("expect panel.x 600\nexpect panel.frame 1\n");
  run("tap pannals.content.md42\nexpect panel.frame 4\nexpect panel.x 0\nexpect pannals.content.md42.frame 1\n");
  // Another examination item only selects itself: it is to be used on the open page.
  run("tap pannals.content.md52\nexpect panel.frame 4\nexpect pannals.content.md52.frame 2\n");
  // The open page's own item leaves it open and unchanged and selects nothing.
  run("tap pannals.content.md42\nexpect panel.frame 4\nexpect pannals.content.md52.frame 1\n"
      "expect pannals.content.md42.frame 1\n");
  // The bar stays above the open panel: a plain item is selected as ever.
  run("tap pannals.content.md7\nexpect pannals.content.md7.frame 2\n");
  run("tap panel.btn\nexpect panel.frame 1\nexpect panel.x 600\nexpect pannals.content.md7.frame 1\n");
}

TEST_F(ExaminationPanelTest, TheSlideHolderTakesOverPageTwelveAfterTheFirstPiece) {
  newGame();
  carry({34});
  run("tap pannals.content.md34\nexpect panel.frame 12\ntap panel.btn\n");
  ads().my.SlidepieceHitArr.set(1, true);
  run("tap pannals.content.md34\nexpect panel.frame 1\nexpect pannals.content.md34.frame 2\n");
  // Closing page 12 after a placement hands the holder over, once.
  run("tap pannals.content.md34\n");
  session->runtime.run([&] { ads().panel.clip()->x = 0; ads().panel.clip()->gotoAndStop(12); });
  run("tap panel.btn\nwait 900\n");
  EXPECT_EQ(ads().my.slidesNum, 1);
  EXPECT_EQ(carriedCount(35), 1);
  run("tap pannals.content.md35\nexpect panel.frame 12\ntap panel.btn\nwait 900\n");
  EXPECT_EQ(carriedCount(35), 1);
}

TEST_F(ExaminationPanelTest, ClosingTheMachinePageShutsItsDoorAgain) {
  newGame();
  carry({26});
  run("tap pannals.content.md26\nexpect panel.frame 8\n");
  ads().my.OpenArr.set(5, true);
  run("tap panel.btn\nexpect panel.frame 1\nexpect pannals.content.md26.bb.frame 2\n");
  EXPECT_TRUE(ads().my.OpenArr.isFalse(5));
}

TEST_F(ExaminationPanelTest, AHandOverHoldsThePanelAndInputForHalfASecond) {
  newGame();
  carry({42});
  run("tap pannals.content.md42\nexpect panel.frame 4\n");
  session->runtime.run([&] {
    ads().bar.subtakeInv(43);
    ads().panel.panel_close();
  });
  run("wait 490\nexpect panel.frame 4\nexpect panel.x 0\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 20\nexpect panel.frame 1\nexpect panel.x 600\n");
  // The take's spin (0.8 s) is still running: its end releases input, not the panel.
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 300\n");
  EXPECT_TRUE(ads().inputEnabled());
}

// The same instance name with another class on the next frame is a fresh clip: each page
// frame shows its own page, whichever page was shown before.
TEST_F(ExaminationPanelTest, EachPageFrameShowsItsOwnPageClass) {
  newGame();
  platform::Clip& panel = *ads().panel.clip();
  for (int frame : {2, 3, 4, 12, 2}) {
    session->runtime.run([&] { panel.gotoAndStop(frame); });
    platform::Clip* page = panel.findClip("page");
    ASSERT_NE(page, nullptr);
    std::string wanted;
    for (const auto& layer : session->runtime.library().get("ExaminationPanel").layers)
      if (layer.name == "page" && layer.onFrame(frame)) wanted = layer.className;
    EXPECT_EQ(page->className(), wanted) << "frame " << frame;
  }
}
