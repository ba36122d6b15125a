// Close-up 31: the film cabinet with the six-letter lock. The patient number on the two
// films sets it; behind it lies the lighter.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f5/f5_room.h"
#include "game/rooms/patterns/dial_lock.h"
#include "game/shell/play_context.h"

namespace game::f5 {

namespace {

constexpr int kCloseUp = 31, kLighter = 60;
constexpr int kZoomLensCloseUp = 2, kFilmCloseUp = 12;  // where the two halves of the number were read

class XrayLockSpot : public HotspotClip {
 public:
  XrayLockSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().XrayDone) return;  // the look exists on frame 1 only
    box->gotoAndStop(2);
    box->object("lighter1").visible = !my().LighterTakeArr.isTrue(1);
  }
};

class XrayLock : public DialLock {
 public:
  using DialLock::DialLock;

 protected:
  void effects() override {
    my().FrmArr.set(kZoomLensCloseUp, true);
    my().FrmArr.set(kFilmCloseUp, true);
    context().pieces.ZoomlensTakeFun();
  }
  void rewards() override {
    armPickup("lighter1", {kLighter, [this] { return my().LighterTakeArr.isTrue(1); },
                           [this] {
                             my().LighterTakeArr.set(1, true);
                             my().FrmArr.set(kCloseUp, true);
                           }});
  }
};

}  // namespace

void registerXrayLock(platform::ClipFactory& factory) {
  factory.registerType<XrayLockSpot>("EEESymbol12_476");
  factory.registerType<XrayLock>("EEESymbol13_479");
}

}  // namespace game::f5
