#pragma once
#include "game/navigation/close_up.h"
#include "platform/display/clip.h"

// Room "f1", the vestibule with the way out: each close-up's source registers its own
// classes; the list at the end ties them to the close-up's number and hotspot.
namespace game::f1 {

void registerFlaskPlace(platform::ClipFactory& factory);
void registerTubeRack(platform::ClipFactory& factory);
void registerLampLenses(platform::ClipFactory& factory);
void registerValve(platform::ClipFactory& factory);
void registerKeyBox(platform::ClipFactory& factory);
void registerExit(platform::ClipFactory& factory);  // the exit door, worked from the room view

// The tube rack: the bar's tablet check looks for it open (multi_piece.cpp).
inline constexpr int kTubeRack = 7;

// The room's close-ups (see close_up.h).
inline constexpr CloseUp kCloseUps[] = {
    {6, "mv6", registerFlaskPlace},        // the steriliser
    {kTubeRack, "mv7", registerTubeRack},  // the tube rack and the tablet wells
    {8, "mv8", registerLampLenses},        // the twin-lens lamp
    {9, "mv9", registerValve},             // the gas valve
    {10, "mv10", registerKeyBox},          // the key box
};

}  // namespace game::f1
