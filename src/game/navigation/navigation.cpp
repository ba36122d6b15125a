/*
 * Moves the player between rooms and opens and closes their close-ups. In the record, downPressed
 * says a close-up is open, TopCount holds its number and cframe the room's frame; MClip points to
 * its clip. roomEntry sets up a room: arrows, a close-up still open in the record, then the live
 * hotspots. A tap goes through bg_fun to BlackTweenFun1, and Down_btnFun undoes those steps in
 * turn.
 */
#include "game/navigation/navigation.h"

#include "game/navigation/hotspot_clip.h"
#include "game/shell/main_timeline.h"
#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

const RoomInfo* Navigation::currentRoom() const { return roomByFrame(ads_.currentFrame()); }

// Rooms count from 1. The result is null unless the timeline stands on that room's frame, so
// callers have to test it.
platform::Clip* Navigation::container(int room) {
  const RoomInfo& info = kRooms[room - 1];
  if (ads_.currentFrame() != info.frame) return nullptr;
  return ads_.findClip(info.container);
}

// Null when the number belongs to no room, its room is not on screen, or the clip found is not a
// HotspotClip.
HotspotClip* Navigation::hotspot(int closeUp) {
  const RoomInfo* room = roomOfCloseUp(closeUp);
  platform::Clip* box = room ? container(room->index) : nullptr;
  if (!box) return nullptr;
  return dynamic_cast<HotspotClip*>(box->findClip(room->closeUp(closeUp)->hotspot));
}

// The frame must belong to a room, since the lookup is used without a test.
void Navigation::roomEntry(int frame) {
  const RoomInfo& room = *roomByFrame(frame);
  MyVar& my = ads_.my;
  ads_.stop();
  if (frame == MainTimeline::kFirstRoom) {
    ads_.adverts.hideOffer(ads_);
    ads_.wireButton("walk_btn", PointerEventType::Click, "walk_fun", [this] { ads_.adverts.walk_fun(ads_); });
    ads_.coomonfunscalls();
    // The call above may have moved the timeline on, and the remaining steps would then set up a
    // room that is no longer shown.
    if (ads_.currentFrame() != frame) return;
  }
  BtnVisible_Fun();
  // The record can arrive here with a close-up open, as in a continued game; it is then shown
  // again without a tap.
  if (my.downPressed && my.TopCount >= 1) {
    if (HotspotClip* open = hotspot(my.TopCount)) {
      ads_.MClip = open;
      platform::Clip& box = *container(room.index);
      // The index has to be read before raiseToTop changes it, because Down_btnFun uses it to put
      // the clip back at its old depth.
      open->ind = box.childIndex(open);
      open->gotoAndStop(2);
      box.raiseToTop(open);
      coverRoom(true);
    }
  } else if (!my.downPressed) {
    my.TopCount = 0;
  }
  my.lastFrame = frame;
  ads_.save.writeLastFrame(frame);
  ads_.coomonfunscalls();
  if (ads_.currentFrame() != frame) return;  // the start routine went on to the end page
  Bg_Fun(room.index);
}

void Navigation::BtnVisible_Fun() {
  const char* arrows[] = {"Right_btn", "Left_btn", "Up_btn", "Down_btn"};
  const RoomInfo* room = currentRoom();
  if (!room) return;
  for (const char* name : arrows) ads_.object(name).visible = false;
  // Where the arrows lead is drawn ahead first: a walk may be quicker than the whole list.
  ads_.likelyFrames.clear();
  // The right neighbour comes before the left one. With a close-up open there is no walking, so
  // the list stays empty.
  if (!ads_.my.downPressed)
    for (const char* label : {room->right, room->left})
      if (const RoomInfo* next = label ? roomByLabel(label) : nullptr) ads_.likelyFrames.push_back(next->frame);
  auto show = [this](const char* name, const char* key, std::function<void()> action) {
    ads_.object(name).visible = true;
    ads_.wireButton(name, PointerEventType::Down, key, std::move(action), false);
  };
  if (!ads_.my.downPressed) {
    if (room->right) show("Right_btn", "Right_btnFun", [this] { Right_btnFun(); });
    if (room->left) show("Left_btn", "Left_btnFun", [this] { Left_btnFun(); });
  } else {
    show("Down_btn", "Down_btnFun", [this] { Down_btnFun(); });
  }
}

// An empty target still plays the sound and clears the number, but the timeline stays where it is.
void Navigation::walk(const std::string& target) {
  ads_.sound.playSound("Button");
  ads_.bar.RemFun();
  ads_.my.TopCount = 0;
  if (!target.empty()) ads_.gotoAndStop(target);
}

void Navigation::Right_btnFun() {
  const RoomInfo* room = currentRoom();
  walk(room && room->right ? room->right : "");
}

void Navigation::Left_btnFun() {
  const RoomInfo* room = currentRoom();
  walk(room && room->left ? room->left : "");
}

void Navigation::Bg_Fun(int roomIndex) {
  platform::Clip* box = container(roomIndex);
  if (!box) return;  // the room is not on screen: nothing to make live
  const RoomInfo& room = kRooms[roomIndex - 1];
  const MyVar& my = ads_.my;
  for (const CloseUp& closeUp : room.closeUps) {
    auto* spot = dynamic_cast<HotspotClip*>(box->findClip(closeUp.hotspot));
    if (!spot) continue;
    spot->tabEnabled = false;
    const bool gateOpen = !closeUp.opens || closeUp.opens(my);
    // Passes over the close-up that is open on frame 2, finished ones and those whose gate says
    // no. Down_btnFun runs this again, so a gate opened meanwhile takes effect on leaving the
    // close-up.
    if (spot->currentFrame() == 1 && my.FrmArr.isFalse(closeUp.number) && gateOpen) {
      spot->ind = box->childIndex(spot);
      spot->cont = closeUp.number;
      platform::makeButton(*spot, PointerEventType::Click, "bg_fun", [this, roomIndex, spot] { bg_fun(roomIndex, *spot); });
    }
  }
}

void Navigation::bg_fun(int roomIndex, HotspotClip& spot) {
  ads_.bar.RemFun();
  ads_.MClip = &spot;
  // Without this, taps inside the open close-up would still reach the room's tap handler; Bg_Fun
  // makes the hotspot live again later.
  platform::unmakeButton(spot, PointerEventType::Click, "bg_fun");
  if (platform::Clip* box = container(roomIndex)) box->raiseToTop(&spot);
  if (spot.currentFrame() == 1) {
    MyVar& my = ads_.my;
    // BlackTweenFun returns to this frame when the close-up is left.
    my.cframe = ads_.currentFrame();
    my.downPressed = true;
    my.TopCount = spot.cont;
    BlackTweenFun1();
  }
}

void Navigation::BlackTweenFun1() {
  if (HotspotClip* open = ads_.MClip.get()) open->gotoAndStop(2);
  coverRoom(true);
  BtnVisible_Fun();
}

// Switches the pointer off for the open close-up's siblings, or on again for them; the open clip's
// own settings are left alone. With no MClip every child is switched.
void Navigation::coverRoom(bool covered) {
  const RoomInfo* room = currentRoom();
  platform::Clip* box = room ? container(room->index) : nullptr;
  HotspotClip* open = ads_.MClip.get();
  if (!box) return;
  for (const auto& child : box->children()) {
    if (child.get() == open) continue;
    child->mouseEnabled = !covered;
    child->mouseChildren = !covered;
  }
}

// Acts only while the clip still stands on "a2". Walking away runs onLeave whatever leftOnContinue
// says; otherwise that field decides.
void Navigation::leaveResets(const RoomInfo& room, bool walkingAway) {
  HotspotClip* open = ads_.MClip.get();
  if (!open || open->currentLabel() != "a2") return;
  const CloseUp* closeUp = room.closeUpNamed(open->name);
  if (closeUp && closeUp->onLeave && (walkingAway || closeUp->leftOnContinue)) closeUp->onLeave(ads_.playContext);
}

void Navigation::Down_btnFun() {
  ads_.sound.playSound("Button");
  ads_.bar.RemFun();
  const RoomInfo* room = currentRoom();
  if (!room) return;
  // Must come before the clip goes back to frame 1, or the "a2" test inside would fail and
  // half-done work would be kept.
  leaveResets(*room, true);
  MyVar& my = ads_.my;
  my.downPressed = false;
  my.TopCount = 0;
  BtnVisible_Fun();
  if (HotspotClip* open = ads_.MClip.get()) {
    open->gotoAndStop(1);
    // Undoes the raise to the top; a clip discarded by now has no place to go back to.
    if (platform::Clip* box = container(room->index); box && !open->discarded())
      box->setChildIndex(open, open->ind);
  }
  coverRoom(false);
  // Has to follow the return to frame 1, since hotspots on another frame are not made live.
  Bg_Fun(room->index);
  BlackTweenFun();
}

void Navigation::BlackTweenFun() { ads_.gotoAndStop(ads_.my.cframe); }

}  // namespace game
