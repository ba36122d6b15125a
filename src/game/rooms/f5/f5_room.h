#pragma once
#include "platform/display/clip.h"

namespace game::f5 {

// The clip classes of room "f5", one close-up per file.
void registerTapedNote(platform::ClipFactory& factory);
void registerXrayLock(platform::ClipFactory& factory);
void registerTallCabinet(platform::ClipFactory& factory);
void registerTrolley(platform::ClipFactory& factory);
void registerBottleWarmer(platform::ClipFactory& factory);
void registerCupboard(platform::ClipFactory& factory);

}  // namespace game::f5
