#pragma once
#include "platform/display/clip.h"

// Room "f3": the store room. Each close-up registers its own classes.
namespace game {
class PlayContext;
}  // namespace game

namespace game::f3 {

void registerCrate(platform::ClipFactory& factory);          // mv19
void registerBasket(platform::ClipFactory& factory);         // mv20
void registerToolCabinet(platform::ClipFactory& factory);    // mv21
void registerPressureUnit(platform::ClipFactory& factory);   // mv22
void registerSpecimenJar(platform::ClipFactory& factory);    // mv23
void registerSlideCase(platform::ClipFactory& factory);      // mv24

// mv22 left before the pump is done: its strokes so far count for nothing.
void dropPumpStrokes(PlayContext& play);

}  // namespace game::f3
