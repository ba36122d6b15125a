// Close-up 5 of room "main": the steel locker with its three-dial shape lock; the three
// tablets lie inside.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/main/main_room.h"
#include "game/rooms/patterns/dial_lock.h"
#include "game/shell/play_context.h"

namespace game::main_room {

namespace {

constexpr int kCloseUp = 5, kSlideViewer = 25, kTablets = 3;

std::string tablet(int num) { return "tablet" + std::to_string(num); }

// The hotspot: its room look `box` shows the locker shut, or open with the tablets left.
class LockerHotspot : public HotspotClip {
 public:
  LockerHotspot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }

  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().SlideDone) return;  // the look exists on frame 1 only
    box->gotoAndStop(2);
    for (int num = 1; num <= kTablets; ++num)
      if (my().TabletTakeArr.isTrue(num)) box->object(tablet(num)).visible = false;
  }
};

class LockerLock : public DialLock {
 public:
  using DialLock::DialLock;

 protected:
  void effects() override {
    my().FrmArr.set(kSlideViewer, true);
    context().pieces.SlideNewPiecesTakeFun();
  }

  // TabletFun: each tablet still there can be taken; the third one finishes the close-up.
  void rewards() override {
    if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
    for (int num = 1; num <= kTablets; ++num) {
      platform::DisplayObject& child = object(tablet(num));
      if (my().TabletTakeArr.isTrue(num)) {
        child.visible = false;
        continue;
      }
      if (!child.visible) continue;
      const int dum = my().TabletArr.at(num);
      armPickup(tablet(num), {dum, [this, num] { return my().TabletTakeArr.isTrue(num); },
                              [this, num] {
                                my().TabletTakeArr.set(num, true);
                                if (++my().TabletTakeCount == kTablets) my().FrmArr.set(kCloseUp, true);
                              }});
    }
  }
};

}  // namespace

void registerLocker(platform::ClipFactory& factory) {
  factory.registerType<LockerHotspot>("AAASymbol7_37");
  factory.registerType<LockerLock>("AAASymbol8_42");
}

}  // namespace game::main_room
