#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/navigation/room_table.h"
#include "game/shell/my_var.h"

// The rooms' lists are the one record of which close-ups exist: a number used twice would
// share one "finished" flag and one saved open close-up, and one past FrmArr would be lost.
TEST(CloseUpList, NumbersAreUniqueAndAllFitTheRecord) {
  const game::MyVar fresh;
  std::set<int> numbers;
  for (const auto& room : game::kRooms) {
    std::set<std::string> hotspots;
    for (const game::CloseUp& closeUp : room.closeUps) {
      SCOPED_TRACE(std::string(room.label) + " " + closeUp.hotspot);
      EXPECT_TRUE(numbers.insert(closeUp.number).second) << "number used twice";
      EXPECT_TRUE(hotspots.insert(closeUp.hotspot).second) << "hotspot listed twice";
      EXPECT_GE(closeUp.number, 1);
      EXPECT_LT(closeUp.number, fresh.FrmArr.size());
      EXPECT_EQ(game::roomOfCloseUp(closeUp.number), &room);
      EXPECT_EQ(room.closeUpNamed(closeUp.hotspot), &closeUp);
    }
  }
  EXPECT_EQ(fresh.FrmArr.size(), game::highestCloseUp() + 1);
  EXPECT_EQ(game::roomOfCloseUp(0), nullptr) << "0 stands for no close-up open";
}
