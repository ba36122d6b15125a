#pragma once
#include "platform/display/clip.h"

namespace game {

// The fourteen page clips of the examination panel.
void registerPageClasses(platform::ClipFactory& factory);
// Pages with steps of their own, kept in their own files.
void registerPagesTwoToEight(platform::ClipFactory& factory);
void registerPagesNineToFifteen(platform::ClipFactory& factory);

}  // namespace game
