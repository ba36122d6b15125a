#pragma once
#include <span>

#include "game/navigation/close_up.h"
#include "platform/display/clip.h"

namespace game {

// The clip classes of the rooms' content: containers, hotspots and close-up contents.
void registerRoomClasses(platform::ClipFactory& factory);
void registerMainRoom(platform::ClipFactory& factory);
void registerF1Room(platform::ClipFactory& factory);
void registerF2Room(platform::ClipFactory& factory);
void registerF3Room(platform::ClipFactory& factory);
void registerF4Room(platform::ClipFactory& factory);
void registerF5Room(platform::ClipFactory& factory);

// Each room's close-ups, listed in its own file beside its registrations.
std::span<const CloseUp> mainCloseUps();
std::span<const CloseUp> f1CloseUps();
std::span<const CloseUp> f2CloseUps();
std::span<const CloseUp> f3CloseUps();
std::span<const CloseUp> f4CloseUps();
std::span<const CloseUp> f5CloseUps();

}  // namespace game
