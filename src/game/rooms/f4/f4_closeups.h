#pragma once
#include "platform/display/clip.h"

// Room "f4", the pathology lab behind the staff door: one registration per close-up.
namespace game {
class PlayContext;
struct MyVar;
}  // namespace game

namespace game::f4 {

void registerTapeBay(platform::ClipFactory& factory);       // the trolley bay and the tape
void registerSlideViewer(platform::ClipFactory& factory);  // mv25
void registerCubby(platform::ClipFactory& factory);        // mv26
void registerDuctBox(platform::ClipFactory& factory);      // mv27
void registerPumpLock(platform::ClipFactory& factory);     // mv28
void registerSymbolBoard(platform::ClipFactory& factory);  // mv29

// mv25 left unfinished: the slides seen so far count for nothing and go back to the bar.
void dropSlideOrder(PlayContext& play);
// mv29: the cabinet stays shut while the tape holds it.
bool boardCabinetOpens(const MyVar& m);

}  // namespace game::f4
