#pragma once
#include "game/navigation/close_up.h"
#include "platform/display/clip.h"

// Room "f2", the treatment room with the staff door: each close-up's source registers its
// own classes; the list at the end ties them to the close-up's number and hotspot.
namespace game::f2 {

void registerBreakGlass(platform::ClipFactory& factory);
void registerXrayViewer(platform::ClipFactory& factory);
void registerLamp(platform::ClipFactory& factory);
void registerStaffDoor(platform::ClipFactory& factory);
void registerBalance(platform::ClipFactory& factory);
void registerStandPlace(platform::ClipFactory& factory);
void registerMedicineCabinet(platform::ClipFactory& factory);
void registerKidneyDish(platform::ClipFactory& factory);

// The room's close-ups (see close_up.h).
inline constexpr CloseUp kCloseUps[] = {
    {11, "mv11", registerBreakGlass},       // the break-glass box
    {12, "mv12", registerXrayViewer},       // the X-ray viewer
    {13, "mv13", registerLamp},             // the lamp
    {14, "mv14", registerStaffDoor},        // the staff door
    {15, "mv15", registerBalance},          // the balance
    {16, "mv16", registerStandPlace},       // the stand place
    {17, "mv17", registerMedicineCabinet},  // the medicine cabinet
    {18, "mv18", registerKidneyDish},       // the kidney dish
};

}  // namespace game::f2
