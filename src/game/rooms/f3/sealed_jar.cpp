// Close-up 23: the sealed specimen jar. The syringe draws the liquid off through the
// stopper; the key at the bottom can then be taken.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f3/f3_room.h"
#include "game/shell/play_context.h"

namespace game::f3 {

namespace {

constexpr int kCloseUp = 23;

class SpecimenJarSpot : public HotspotClip {
 public:
  SpecimenJarSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] {
      if (!my().InjectionHitArr.isTrue(1)) return;
      clip("box").gotoAndStop(2);
      object("box.key1").visible = !my().KeyTakeArr.isTrue(1);
    });
    rest(2, [] {});
  }
};

class SpecimenJar : public ContentClip {
 public:
  SpecimenJar(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Injection, {&MyVar::InjectionHitArr, 1}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    stretch(2, 21);  // the liquid drains into the syringe
    rest("a3", [this] {
      armPickup("key1", {item::Key1, [this] { return my().KeyTakeArr.isTrue(1); },
                         [this] {
                           my().KeyTakeArr.set(1, true);
                           my().FrmArr.set(kCloseUp, true);
                         }});
    });
  }
};

}  // namespace

void registerSpecimenJar(platform::ClipFactory& factory) {
  factory.registerType<SpecimenJarSpot>("Symbol9copy_385");
  factory.registerType<SpecimenJar>("Symbol10copy2_388");
}

}  // namespace game::f3
