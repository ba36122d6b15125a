/*
 * Holds the fixed table of the six rooms and finds a row by frame, label or close-up number, with
 * nullptr for no match.
 */
#include "game/navigation/room_table.h"

namespace game {

// Rows stay in index order, as Navigation reads room K at kRooms[K - 1]. Close-up ranges must not
// overlap.
const RoomInfo kRooms[6] = {
    {1, 4, "main", "Clip1", 1, 5, "f1", nullptr},
    {2, 5, "f1", "Clip2", 6, 10, "f2", "main"},
    {3, 6, "f2", "Clip3", 11, 18, "f3", "f1"},
    {4, 7, "f3", "Clip4", 19, 24, "f5", "f2"},
    {5, 8, "f4", "Clip5", 25, 29, "f2", nullptr},
    {6, 9, "f5", "Clip6", 30, 35, nullptr, "f3"},
};

const RoomInfo* roomByFrame(int frame) {
  for (const auto& r : kRooms)
    if (r.frame == frame) return &r;
  return nullptr;
}

const RoomInfo* roomByLabel(const std::string& label) {
  for (const auto& r : kRooms)
    if (label == r.label) return &r;
  return nullptr;
}

const RoomInfo* roomOfCloseUp(int closeUp) {
  for (const auto& r : kRooms)
    if (r.hasCloseUp(closeUp)) return &r;
  return nullptr;
}

}  // namespace game
