#pragma once
#include "game/navigation/close_up.h"
#include "platform/display/clip.h"

// Room "f5", the radiology room: each close-up's source registers its own classes; the list
// at the end ties them to the close-up's number and hotspot.
namespace game::f5 {

void registerTapedNote(platform::ClipFactory& factory);
void registerXrayLock(platform::ClipFactory& factory);
void registerTallCabinet(platform::ClipFactory& factory);
void registerTrolley(platform::ClipFactory& factory);
void registerBottleWarmer(platform::ClipFactory& factory);
void registerCupboard(platform::ClipFactory& factory);

// The room's close-ups (see close_up.h).
inline constexpr CloseUp kCloseUps[] = {
    {30, "mv30", registerTapedNote},     // the taped note
    {31, "mv31", registerXrayLock},      // the X-ray lock
    {32, "mv32", registerTallCabinet},   // the tall cabinet
    {33, "mv33", registerTrolley},       // the trolley
    {34, "mv34", registerBottleWarmer},  // the bottle warmer
    {35, "mv35", registerCupboard},      // the cupboard
};

}  // namespace game::f5
