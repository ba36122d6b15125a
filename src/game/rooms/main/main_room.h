#pragma once
#include "platform/display/clip.h"

// Room "main": each close-up registers its own classes.
namespace game {
class PlayContext;
struct MyVar;
}  // namespace game

namespace game::main_room {

void registerCabinet(platform::ClipFactory& factory);         // mv1
void registerXrayViewer(platform::ClipFactory& factory);      // mv2
void registerFlaskApparatus(platform::ClipFactory& factory);  // mv3
void registerStandPlace(platform::ClipFactory& factory);      // mv4
void registerLocker(platform::ClipFactory& factory);          // mv5

// mv2 left before the film is read: the lent zoom lens goes back to the bar.
void handBackZoomLens(PlayContext& play);
// mv4 opens as the small door only once the stand and its bottle are in place.
bool smallDoorOpens(const MyVar& m);

}  // namespace game::main_room
