#pragma once
#include "platform/display/clip.h"

namespace game {

// The clip classes of the rooms' content: each room's container and what is worked from
// its view, then every listed close-up's own.
void registerRoomClasses(platform::ClipFactory& factory);
void registerMainRoom(platform::ClipFactory& factory);
void registerF1Room(platform::ClipFactory& factory);
void registerF2Room(platform::ClipFactory& factory);
void registerF3Room(platform::ClipFactory& factory);
void registerF4Room(platform::ClipFactory& factory);
void registerF5Room(platform::ClipFactory& factory);

}  // namespace game
