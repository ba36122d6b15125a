#pragma once
#include "platform/display/clip.h"

namespace game {

// The clip classes of room "f1", one close-up (or the exit) per file.
void registerF1FlaskPlace(platform::ClipFactory& factory);
void registerF1TubeRack(platform::ClipFactory& factory);
void registerF1LampLenses(platform::ClipFactory& factory);
void registerF1WheelAndKeyRod(platform::ClipFactory& factory);
void registerF1Exit(platform::ClipFactory& factory);

}  // namespace game
