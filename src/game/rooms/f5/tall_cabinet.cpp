// Close-up 32: the tall glazed cabinet. The wheel lies out of reach on its top until the
// stand pokes it down.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f5/f5_room.h"
#include "game/rooms/patterns/hand_back_stage.h"
#include "game/shell/play_context.h"

namespace game::f5 {

namespace {

constexpr int kCloseUp = 32, kStandUse = 1;
constexpr int kPokeFirst = 2;

class TallCabinetSpot : public HotspotClip {
 public:
  TallCabinetSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    if (currentFrame() != 1) return;  // the wheel on the floor is part of the room look only
    // Written both ways, so it also hides the wheel before the poke: stand unused gives false,
    // stand used with wheel1Num 0 gives true, and wheel1Num 1 gives false again.
    object("wheel1").visible = my().StandHitArr.isTrue(kStandUse) && my().wheel1Num == 0;
  }
};

class TallCabinet : public ContentClip {
 public:
  TallCabinet(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Stand, {&MyVar::StandHitArr, kStandUse}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    onFrame(kPokeFirst, [this] { blockInput(); });
    rest("a3", [this] {
      if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
      MyVar& m = my();
      settleHandBack(context(), m.StandHitArr.isTrue(kStandUse), m.stand1_hitted, &MultiPiece::Stand_Fun);
      armPickup("wheel1", {item::Wheel, [this] { return my().wheel1Num == 1; },
                           [this] {
                             my().wheel1Num = 1;
                             my().FrmArr.set(kCloseUp, true);
                           }});
    });
  }
};

}  // namespace

void registerTallCabinet(platform::ClipFactory& factory) {
  factory.registerType<TallCabinetSpot>("EEESymbol9_455");
  factory.registerType<TallCabinet>("EEESymbol10_457");
}

}  // namespace game::f5
