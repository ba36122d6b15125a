#pragma once
#include "platform/display/clip.h"

// Room "main": each close-up registers its own classes.
namespace game::main_room {

void registerCabinet(platform::ClipFactory& factory);         // mv1
void registerXrayViewer(platform::ClipFactory& factory);      // mv2
void registerFlaskApparatus(platform::ClipFactory& factory);  // mv3
void registerStandPlace(platform::ClipFactory& factory);      // mv4
void registerLocker(platform::ClipFactory& factory);          // mv5

}  // namespace game::main_room
