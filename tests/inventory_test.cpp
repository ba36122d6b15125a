#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "game_fixture.h"

class InventoryTest : public GameFixture {
 protected:
  void takeAndSettle(game::InventoryBar& bar, std::initializer_list<int> items) {
    for (int item : items) {
      session->runtime.run([&] { bar.subtakeInv(item); });
      run("wait 900\n");
    }
  }
};

TEST_F(InventoryTest, SelectDeselectAndConsume) {
  newGame();
  auto& bar = ads().bar;
  takeAndSettle(bar, {3, 7, 43});
  EXPECT_EQ(ads().f.array, (std::vector<int>{43, 7, 3}));
  run("expect pannals.content.md43.x 97.5\nexpect pannals.content.md3.x 211.5\n");
  run("tap pannals.content.md7\nexpect pannals.content.md7.frame 2\nexpect pannals.content.nn1.frame 2\n");
  run("tap pannals.content.md3\nexpect pannals.content.md7.frame 1\nexpect pannals.content.nn1.frame 1\n"
      "expect pannals.content.md3.frame 2\nexpect pannals.content.nn2.frame 2\n");
  run("tap pannals.content.md3\nexpect pannals.content.md3.frame 1\nexpect pannals.content.nn2.frame 1\n");
  run("tap pannals.content.md43\n");
  session->runtime.run([&] { bar.coomonremo(); });
  EXPECT_EQ(ads().f.array, (std::vector<int>{7, 3}));
  run("expect pannals.content.md43.x 1500\nexpect pannals.content.md43.y 1000\n"
      "expect pannals.content.md7.x 97.5\n");
  run("tap Right_btn\nexpect frame f1\n");  // an arrow press deselects
}

TEST_F(InventoryTest, TakeSpinsInAndHoldsInputUntilTheSpinEnds) {
  newGame();
  session->runtime.run([&] { ads().bar.subtakeInv(20); });
  EXPECT_FALSE(ads().inputEnabled());
  run("expect pannals.content.anim.visible true\nwait 790\n");
  EXPECT_FALSE(ads().inputEnabled());
  run("wait 20\nexpect pannals.content.anim.visible false\nexpect pannals.content.md20.x 97.5\n");
  EXPECT_TRUE(ads().inputEnabled());
}

// Any sequence of scroll presses and takes leaves the strip on one of its eight stops.
TEST_F(InventoryTest, StripAlwaysRestsOnAStop) {
  newGame();
  auto& bar = ads().bar;
  for (int item = 1; item <= 40; ++item) ads().f.array.push_back(item);
  std::mt19937 random(7);
  int nextTake = 41;
  for (int step = 0; step < 300; ++step) {
    const int action = static_cast<int>(random() % 4);
    session->runtime.run([&] {
      if (action == 0) bar.mov_up1Pressed();
      if (action == 1) bar.mov_dwnPressed();
      if (action == 2 && nextTake <= 63) bar.subtakeInv(nextTake++);
    });
    session->advanceBy(static_cast<platform::Millis>(random() % 2600));
  }
  session->advanceBy(5000);
  const double x = bar.strip()->x;
  EXPECT_NEAR(std::fmod(-x, 342.0), 0.0, 1e-6) << x;
  EXPECT_GE(x, -2394.0);
  EXPECT_LE(x, 0.0);
  EXPECT_TRUE(ads().inputEnabled());
}

TEST_F(InventoryTest, ScrollButtonsStopAtTheEndsButStillDeselect) {
  newGame();
  auto& bar = ads().bar;
  for (int item = 1; item <= 10; ++item) session->runtime.run([&] { bar.subtakeInv(item); });
  run("wait 1000\ntap pannals.content.md10\nexpect pannals.content.md10.frame 2\n");
  run("tap pannals.mov_dwn\nexpect pannals.content.md10.frame 1\nwait 2100\nexpect pannals.content.x 0\n");
  for (int press = 0; press < 9; ++press) run("tap pannals.mov_up1\nwait 2100\n");
  run("expect pannals.content.x -2394\n");
  // A take while scrolled brings the strip back, then spins the item in at the front.
  session->runtime.run([&] { bar.subtakeInv(30); });
  run("wait 1000\n");
  EXPECT_EQ(ads().f.array.front(), 10);
  run("wait 1000\n");
  EXPECT_EQ(ads().f.array.front(), 30);
  run("expect pannals.content.x 0\nwait 900\n");
  EXPECT_TRUE(ads().inputEnabled());
}

// Play again empties the bar, takes still waiting for the strip included: nothing of one
// game reaches the next or its record.
TEST_F(InventoryTest, PlayAgainEmptiesTheBarAndWhatWaitsForIt) {
  newGame();
  auto& bar = ads().bar;
  takeAndSettle(bar, {3, 7});
  bar.strip()->x = -342;
  session->runtime.run([&] { bar.subtakeInv(9); });  // waits for the strip to come back
  session->runtime.run([&] { ads().gotoAndStop("finalpages"); });  // the exit, before the strip is back
  run("tap again_btn\nexpect frame playpage\n");
  EXPECT_TRUE(bar.orderListWithPending().empty());
  run("tap play_btn\ntap next_btn\nexpect frame main\n");
  session->runtime.run([&] { bar.subtakeInv(12); });
  run("wait 3000\n");
  EXPECT_EQ(ads().f.array, (std::vector<int>{12}));
  run("expect pannals.content.md12.x 97.5\nbackground\n");
  std::ifstream in(recordFile());
  EXPECT_EQ(nlohmann::json::parse(in)["array"], nlohmann::json::array({12}));
}

// The strip's first stop back, and deselecting with the last carried item highlighted.
TEST_F(InventoryTest, ScrollBackFromTheFirstStopAndDeselectTheLastSlot) {
  newGame();
  auto& bar = ads().bar;
  takeAndSettle(bar, {3, 7, 43});
  run("tap pannals.mov_up1\nwait 2100\nexpect pannals.content.x -342\n"
      "tap pannals.mov_dwn\nwait 2100\nexpect pannals.content.x 0\n");
  run("tap pannals.content.md3\nexpect pannals.content.nn2.frame 2\n");  // the oldest: the last slot in use
  session->runtime.run([&] { bar.RemFun(); });
  run("expect pannals.content.md3.frame 1\nexpect pannals.content.nn2.frame 1\n");
}
