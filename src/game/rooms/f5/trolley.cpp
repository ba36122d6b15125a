// Close-up 33: the instrument trolley with a denture and a syringe on its tray.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f5/f5_room.h"
#include "game/shell/play_context.h"

namespace game::f5 {

namespace {

constexpr int kCloseUp = 33, kTeeth = 31, kInjection = 32;

class TrolleySpot : public HotspotClip {
 public:
  TrolleySpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    if (currentFrame() != 1) return;  // the tray's things are part of the room look only
    object("teeth2").visible = !my().TeethTakeArr.isTrue(2);
    object("injection2").visible = !my().InjectionTakeArr.isTrue(2);
  }
};

class Trolley : public ContentClip {
 public:
  Trolley(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("teeth2", {kTeeth, [this] { return my().TeethTakeArr.isTrue(2); },
                           [this] {
                             my().TeethTakeArr.set(2, true);
                             finishWhenEmpty();
                           }});
      armPickup("injection2", {kInjection, [this] { return my().InjectionTakeArr.isTrue(2); },
                               [this] {
                                 my().InjectionTakeArr.set(2, true);
                                 finishWhenEmpty();
                               }});
    });
  }

 private:
  // Whichever of the two is taken second finishes the close-up.
  void finishWhenEmpty() {
    if (my().TeethTakeArr.isTrue(2) && my().InjectionTakeArr.isTrue(2)) my().FrmArr.set(kCloseUp, true);
  }
};

}  // namespace

void registerTrolley(platform::ClipFactory& factory) {
  factory.registerType<TrolleySpot>("EEESymbol1_451");
  factory.registerType<Trolley>("EEESymbol2_454");
}

}  // namespace game::f5
