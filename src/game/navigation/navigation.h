#pragma once
#include <string>

#include "game/navigation/room_table.h"

namespace platform {
class Clip;
}

namespace game {

class MainTimeline;
class HotspotClip;

// The six room views, their arrows, and opening and closing of close-ups.
class Navigation {
 public:
  explicit Navigation(MainTimeline& ads) : ads_(ads) {}

  void roomEntry(int frame);  // entry steps of frames 4 to 9
  void BtnVisible_Fun();
  void Right_btnFun();
  void Left_btnFun();
  void Down_btnFun();
  void Bg_Fun(int room);                          // Bg1_Fun .. Bg6_Fun
  void bg_fun(int room, HotspotClip& hotspot);    // bg1_fun .. bg6_fun
  void BlackTweenFun1();
  void BlackTweenFun();
  // Drops half-done work of the open close-up when it is left: the slide order of mv25 and
  // the pump strokes of mv22, and with `zoomLens` the lent lens of mv2. True if one applied.
  bool leaveResets(const RoomInfo& room, bool zoomLens);

  // An open close-up covers its room: nothing else in the container takes a tap, whatever
  // gaps its art leaves.
  void coverRoom(bool covered);

  const RoomInfo* currentRoom() const;
  platform::Clip* container(int room);  // Clip1..Clip6 when on screen
  HotspotClip* hotspot(int closeUp);    // mv<N> in its container when on screen

 private:
  void walk(const std::string& target);
  MainTimeline& ads_;
};

}  // namespace game
