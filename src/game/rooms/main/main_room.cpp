// Room "main": the starting room.
#include "game/rooms/room_classes.h"

namespace game {

void registerMainRoom(platform::ClipFactory&) {}

}  // namespace game
