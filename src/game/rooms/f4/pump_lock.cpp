// Close-up 28: the steel cabinet with the pump lock, three gauge dials set to the pump's
// three strokes. The compartment behind it holds green bottle 1 and the zoom lens.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f4/f4_room.h"
#include "game/rooms/patterns/dial_lock.h"
#include "game/shell/play_context.h"

namespace game::f4 {

namespace {

constexpr int kCloseUp = 28, kPumpCloseUp = 22;

class PumpLockSpot : public HotspotClip {
 public:
  PumpLockSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().PumpDone) return;  // the look exists on frame 1 only
    box->gotoAndStop(2);
    box->object("greenbottle1").visible = !my().GreenbottleTakeArr.isTrue(1);
    box->object("zoomlens").visible = my().zoomlensNum != 1;
  }
};

class PumpLock : public DialLock {
 public:
  using DialLock::DialLock;

 protected:
  void effects() override { my().FrmArr.set(kPumpCloseUp, true); }  // the pump's gauge is done with
  void rewards() override {
    refreshRoomLook();
    armPickup("greenbottle1", {item::GreenBottle1, [this] { return my().GreenbottleTakeArr.isTrue(1); },
                               [this] {
                                 my().GreenbottleTakeArr.set(1, true);
                                 finishIfEmpty();
                               }});
    refreshRoomLook();
    armPickup("zoomlens", {item::ZoomLens, [this] { return my().zoomlensNum == 1; },
                           [this] {
                             my().zoomlensNum = 1;
                             finishIfEmpty();
                           }});
  }

 private:
  void finishIfEmpty() {
    if (my().GreenbottleTakeArr.isTrue(1) && my().zoomlensNum == 1) my().FrmArr.set(kCloseUp, true);
  }
  void refreshRoomLook() {
    if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
  }
};

}  // namespace

void registerPumpLock(platform::ClipFactory& factory) {
  factory.registerType<PumpLockSpot>("DDDSymbol7_428");
  factory.registerType<PumpLock>("DDDSymbol8_432");
}

}  // namespace game::f4
