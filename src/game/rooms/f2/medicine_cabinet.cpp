// Close-up 17: the medicine cabinet with its three-dial lock; the dials show the tablet
// colours, each with its own shape. Behind the door lies the stethoscope.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/rooms/patterns/dial_lock.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

constexpr int kCloseUp = 17;

class MedicineCabinetSpot : public HotspotClip {
 public:
  MedicineCabinetSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] {
      if (!my().TabletDone) return;
      clip("box").gotoAndStop(2);
      object("box.stethoscope").visible = my().stethoscopeNum != 1;
    });
    rest(2, [] {});
  }
};

class MedicineCabinet : public DialLock {
 public:
  using DialLock::DialLock;

 protected:
  void effects() override { my().FrmArr.set(7, true); }  // the tablets of room "f1" are done with
  void rewards() override {
    armPickup("stethoscope", {item::Stethoscope, [this] { return my().stethoscopeNum == 1; },
                              [this] {
                                my().stethoscopeNum = 1;
                                my().FrmArr.set(kCloseUp, true);
                              }});
  }
};

}  // namespace

void registerMedicineCabinet(platform::ClipFactory& factory) {
  factory.registerType<MedicineCabinetSpot>("CCCSymbol15_361");
  factory.registerType<MedicineCabinet>("CCCSymbol16_364");
}

}  // namespace game::f2
