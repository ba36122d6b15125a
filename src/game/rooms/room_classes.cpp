/*
 * Registers the clip classes of the main room and rooms F1 to F5 with one factory.
 */
#include "game/rooms/room_classes.h"

namespace game {

void registerRoomClasses(platform::ClipFactory& factory) {
  registerMainRoom(factory);
  registerF1Room(factory);
  registerF2Room(factory);
  registerF3Room(factory);
  registerF4Room(factory);
  registerF5Room(factory);
}

}  // namespace game
