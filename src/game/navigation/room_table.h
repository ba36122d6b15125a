#pragma once
#include <string>

namespace game {

struct RoomInfo {
  int index;              // K of Bg<K>_Fun, 1..6
  int frame;              // main-timeline frame 4..9
  const char* label;
  const char* container;  // Clip1..Clip6
  int firstCloseUp, lastCloseUp;
  const char* right;      // label the Right arrow leads to, or nullptr
  const char* left;
  bool hasCloseUp(int n) const { return n >= firstCloseUp && n <= lastCloseUp; }
};

extern const RoomInfo kRooms[6];
const RoomInfo* roomByFrame(int frame);
const RoomInfo* roomByLabel(const std::string& label);
const RoomInfo* roomOfCloseUp(int closeUp);

}  // namespace game
