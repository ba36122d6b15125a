#include "game/rooms/room_classes.h"

namespace game {

void registerRoomClasses(platform::ClipFactory& factory) { registerMainRoom(factory); }

}  // namespace game
