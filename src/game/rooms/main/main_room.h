#pragma once
#include "game/navigation/close_up.h"
#include "platform/display/clip.h"

// Room "main": each close-up's source registers its own classes and defines its rules; the
// list at the end ties them to the close-up's number and hotspot.
namespace game {
class PlayContext;
struct MyVar;
}  // namespace game

namespace game::main_room {

void registerCabinet(platform::ClipFactory& factory);
void registerXrayViewer(platform::ClipFactory& factory);
void registerFlaskApparatus(platform::ClipFactory& factory);
void registerStandPlace(platform::ClipFactory& factory);
void registerLocker(platform::ClipFactory& factory);

// mv2 left before the film is read: the lent zoom lens goes back to the bar.
void handBackZoomLens(PlayContext& play);
// mv4 opens as the small door only once the stand and its bottle are in place.
bool smallDoorOpens(const MyVar& m);

// The room's close-ups (see close_up.h).
inline constexpr CloseUp kCloseUps[] = {
    {1, "mv1", registerCabinet},                                       // the first-aid cabinet
    {2, "mv2", registerXrayViewer, nullptr, handBackZoomLens, false},  // the X-ray viewer
    {3, "mv3", registerFlaskApparatus},                                // the flask apparatus
    {4, "mv4", registerStandPlace, smallDoorOpens},                    // the stand place and the small door
    {5, "mv5", registerLocker},                                        // the locker
};

}  // namespace game::main_room
