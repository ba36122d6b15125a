/*
 * Registers the rooms' own classes first, then walks kRooms so that each listed close-up adds its
 * classes through its registerClasses entry.
 */
#include "game/rooms/room_classes.h"

#include "game/navigation/room_table.h"

namespace game {

void registerRoomClasses(platform::ClipFactory& factory) {
  registerMainRoom(factory);
  registerF1Room(factory);
  registerF2Room(factory);
  registerF3Room(factory);
  registerF4Room(factory);
  registerF5Room(factory);
  for (const RoomInfo& room : kRooms)
    for (const CloseUp& closeUp : room.closeUps) closeUp.registerClasses(factory);
}

}  // namespace game
