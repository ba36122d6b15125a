#include "game/rooms/room_classes.h"

namespace game {

void registerRoomClasses(platform::ClipFactory& factory) {
  registerMainRoom(factory);
  registerF4Room(factory);
}

}  // namespace game
