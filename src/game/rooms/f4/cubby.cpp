// Close-up 26: the cobwebbed cubby under the bench. The brush sweeps the webs away and
// uncovers the pump.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f4/f4_room.h"
#include "game/shell/play_context.h"

namespace game::f4 {

namespace {

// CubbySpot draws the cubby in the room and Cubby runs the close-up, both from brush1_hitted and
// PumpTakeArr 1. The close-up passes from the brush slot through the sweep to a3, where the pump
// is offered; taking it sets FrmArr 26.
constexpr int kCloseUp = 26;
constexpr int kSweepFirst = 2, kSweepRelease = 19;

class CubbySpot : public HotspotClip {
 public:
  CubbySpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }
  // Leaves the spot untouched when there is no box or the webs are still there. Otherwise frame 2
  // of the box shows the swept cubby, with the pump until PumpTakeArr 1 is set.
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().brush1_hitted) return;
    box->gotoAndStop(2);
    box->object("pump1").visible = !my().PumpTakeArr.isTrue(1);
  }
};

class Cubby : public ContentClip {
 public:
  Cubby(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Brush, &MyVar::brush1_hitted, "a3", [this] { gotoAndPlay("a2"); }});
    });
    stretch(kSweepFirst, kSweepRelease);
    rest("a3", [this] {
      armPickup("pump1", {item::Pump1, [this] { return my().PumpTakeArr.isTrue(1); },
                          [this] {
                            my().PumpTakeArr.set(1, true);
                            my().FrmArr.set(kCloseUp, true);
                          }});
    });
  }
};

}  // namespace

void registerCubby(platform::ClipFactory& factory) {
  factory.registerType<CubbySpot>("DDDSymbol14_443");
  factory.registerType<Cubby>("DDDSymbol15_447");
}

}  // namespace game::f4
