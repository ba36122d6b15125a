// Close-up 15: the two-pan balance. The weight tips the beam and uncovers the third piece of
// the name that the name lock of room "f3" asks for.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

class BalanceSpot : public HotspotClip {
 public:
  BalanceSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }
  void ObjVisFun() override {
    if (platform::DisplayObject* box = platform::findByPath(*this, "box")) box->visible = my().weight1_hitted;
  }
};

class Balance : public ContentClip {
 public:
  Balance(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Weight, &MyVar::weight1_hitted, "a3", [this] {
                         if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
                         gotoAndPlay("a2");
                       }});
    });
    stretch(2, 18);
    rest("a3", [this] { my().NameClue3 = true; });
  }
};

}  // namespace

void registerBalance(platform::ClipFactory& factory) {
  factory.registerType<BalanceSpot>("CCCSymbol3_335");
  factory.registerType<Balance>("CCCSymbol4_337");
}

}  // namespace game::f2
