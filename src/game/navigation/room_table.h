#pragma once
#include <span>
#include <string>

#include "game/navigation/close_up.h"

namespace game {

struct RoomInfo {
  int index;              // K of Bg<K>_Fun, 1..6
  int frame;              // main-timeline frame 4..9
  const char* label;
  const char* container;  // Clip1..Clip6
  std::span<const CloseUp> closeUps;  // the list at the end of the room's header
  const char* right;      // label the Right arrow leads to, or nullptr
  const char* left;

  const CloseUp* closeUp(int number) const;
  const CloseUp* closeUpNamed(const std::string& hotspot) const;
  bool hasCloseUp(int number) const { return closeUp(number) != nullptr; }
};

extern const RoomInfo kRooms[6];
const RoomInfo* roomByFrame(int frame);
const RoomInfo* roomByLabel(const std::string& label);
const RoomInfo* roomOfCloseUp(int closeUp);
// The highest close-up number of all rooms: FrmArr and the saved open close-up reach it.
int highestCloseUp();

}  // namespace game
