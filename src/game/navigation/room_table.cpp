/*
 * Holds the fixed table of the six rooms and answers lookups on it by frame, label or close-up. A
 * row ties a room's main-timeline frame to its label, container, close-up list and the labels its
 * arrows lead to. The lookups scan in order and return a pointer into static data, which nobody
 * frees, or nullptr when nothing matches.
 */
#include "game/navigation/room_table.h"

#include <algorithm>

#include "game/rooms/f1/f1_room.h"
#include "game/rooms/f2/f2_room.h"
#include "game/rooms/f3/f3_room.h"
#include "game/rooms/f4/f4_room.h"
#include "game/rooms/f5/f5_room.h"
#include "game/rooms/main/main_room.h"

namespace game {

// Frame is index plus 3 in each row. No row has "f4" as an arrow target, so that room is not
// reached by the arrows.
const RoomInfo kRooms[6] = {
    {1, 4, "main", "Clip1", main_room::kCloseUps, "f1", nullptr},
    {2, 5, "f1", "Clip2", f1::kCloseUps, "f2", "main"},
    {3, 6, "f2", "Clip3", f2::kCloseUps, "f3", "f1"},
    {4, 7, "f3", "Clip4", f3::kCloseUps, "f5", "f2"},
    {5, 8, "f4", "Clip5", f4::kCloseUps, "f2", nullptr},
    {6, 9, "f5", "Clip6", f5::kCloseUps, nullptr, "f3"},
};

const CloseUp* RoomInfo::closeUp(int number) const {
  for (const CloseUp& c : closeUps)
    if (c.number == number) return &c;
  return nullptr;
}

const CloseUp* RoomInfo::closeUpNamed(const std::string& hotspot) const {
  for (const CloseUp& c : closeUps)
    if (hotspot == c.hotspot) return &c;
  return nullptr;
}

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

int highestCloseUp() {
  int highest = 0;
  for (const auto& r : kRooms)
    for (const CloseUp& c : r.closeUps) highest = std::max(highest, c.number);
  return highest;
}

}  // namespace game
