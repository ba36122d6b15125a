#pragma once
#include "game/navigation/close_up.h"
#include "platform/display/clip.h"

// Room "f4", the pathology lab behind the staff door: each close-up's source registers its
// own classes and defines its rules; the list at the end ties them to the close-up's number
// and hotspot.
namespace game {
class PlayContext;
struct MyVar;
}  // namespace game

namespace game::f4 {

void registerTapeBay(platform::ClipFactory& factory);  // the trolley bay, worked from the room view
void registerSlideViewer(platform::ClipFactory& factory);
void registerCubby(platform::ClipFactory& factory);
void registerDuctBox(platform::ClipFactory& factory);
void registerPumpLock(platform::ClipFactory& factory);
void registerSymbolBoard(platform::ClipFactory& factory);

// mv25 left unfinished: the slides seen so far count for nothing and go back to the bar.
void dropSlideOrder(PlayContext& play);
// mv29: the cabinet stays shut while the tape holds it.
bool boardCabinetOpens(const MyVar& m);

// The slide viewer: the bar's slide check looks for it open (multi_piece.cpp).
inline constexpr int kSlideViewer = 25;

// The room's close-ups (see close_up.h).
inline constexpr CloseUp kCloseUps[] = {
    {kSlideViewer, "mv25", registerSlideViewer, nullptr, dropSlideOrder},  // the slide viewer
    {26, "mv26", registerCubby},                                           // the cubby
    {27, "mv27", registerDuctBox},                                         // the duct box
    {28, "mv28", registerPumpLock},                                        // the pump lock
    {29, "mv29", registerSymbolBoard, boardCabinetOpens},                  // the board cabinet
};

}  // namespace game::f4
