#pragma once
#include "game/navigation/close_up.h"
#include "platform/display/clip.h"

// Room "f3", the store room: each close-up's source registers its own classes and defines
// its rules; the list at the end ties them to the close-up's number and hotspot.
namespace game {
class PlayContext;
}  // namespace game

namespace game::f3 {

void registerCrate(platform::ClipFactory& factory);
void registerBasket(platform::ClipFactory& factory);
void registerToolCabinet(platform::ClipFactory& factory);
void registerPressureUnit(platform::ClipFactory& factory);
void registerSpecimenJar(platform::ClipFactory& factory);
void registerSlideCase(platform::ClipFactory& factory);

// mv22 left before the pump is done: its strokes so far count for nothing.
void dropPumpStrokes(PlayContext& play);

// The room's close-ups (see close_up.h).
inline constexpr CloseUp kCloseUps[] = {
    {19, "mv19", registerCrate},                                   // the crate
    {20, "mv20", registerBasket},                                  // the basket
    {21, "mv21", registerToolCabinet},                             // the tool cabinet
    {22, "mv22", registerPressureUnit, nullptr, dropPumpStrokes},  // the pressure unit
    {23, "mv23", registerSpecimenJar},                             // the sealed jar
    {24, "mv24", registerSlideCase},                               // the slide case and its name lock
};

}  // namespace game::f3
