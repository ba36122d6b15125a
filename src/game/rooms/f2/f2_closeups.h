#pragma once
#include "platform/display/clip.h"

// Room "f2", the treatment room with the staff door: one registration per close-up.
namespace game::f2 {

void registerBreakGlass(platform::ClipFactory& factory);       // mv11
void registerXrayViewer(platform::ClipFactory& factory);       // mv12
void registerLamp(platform::ClipFactory& factory);             // mv13
void registerStaffDoor(platform::ClipFactory& factory);        // mv14
void registerBalance(platform::ClipFactory& factory);          // mv15
void registerStandPlace(platform::ClipFactory& factory);       // mv16
void registerMedicineCabinet(platform::ClipFactory& factory);  // mv17
void registerKidneyDish(platform::ClipFactory& factory);       // mv18

}  // namespace game::f2
