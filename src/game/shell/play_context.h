#pragma once
#include <string>

// Content works with all of these, so they come with the context; none of them brings the
// main timeline in.
#include "game/inventory/examination_panel.h"
#include "game/inventory/inventory_bar.h"
#include "game/inventory/multi_piece.h"
#include "game/shell/game_sound.h"
#include "game/shell/my_var.h"
#include "platform/display/clip.h"
#include "platform/time/virtual_clock.h"
#include "platform/tween/tweener.h"

namespace game {

class MainTimeline;

// What room, close-up and page content may reach of the game: the flags, the subsystems it
// works with, the input lock and the few room moves it makes. The screens, the lifecycle, the
// adverts and the save stay behind the main timeline, which owns this.
class PlayContext {
 public:
  explicit PlayContext(MainTimeline& timeline);
  PlayContext(const PlayContext&) = delete;
  PlayContext& operator=(const PlayContext&) = delete;

  MyVar& my;
  InventoryBar& bar;
  MultiPiece& pieces;
  GameSound& sound;
  ExaminationPanel& panel;
  platform::VirtualClock& clock;
  platform::Tweener& tweens;

  // The input lock: one switch, no nesting; the last call wins.
  void DisabledFunc();
  void EnabledFunc();

  // Room moves.
  void Bg_Fun(int room);  // makes the room's close-up hotspots live
  void coverRoom(bool covered);
  void BtnVisible_Fun();  // the arrows of the room on screen
  // Walks to the room view `label` ("f4"); anything but a room view is a content fault.
  void goToRoom(const std::string& label);

  // The game is won: the arrows go, the advert tick and the clock stop, the bar empties.
  void endOfPlay();
  // The light beyond the exit door has filled the room: on to the end page.
  void showEndPage();

 private:
  MainTimeline& timeline_;
};

// Every content clip reaches its context through the main timeline at the root of its tree.
PlayContext& playContextOf(platform::Clip& clip);

}  // namespace game
