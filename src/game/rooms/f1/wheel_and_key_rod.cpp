// Close-ups 9 and 10: the gas valve that takes the wheel and opens on the wheeler, and the
// key box with the key rod.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f1/f1_room.h"
#include "game/shell/play_context.h"

namespace game::f1 {

namespace {

// Room view of the valve: the box changes once the wheel is on, and the wheeler shows there until
// it is taken.
class ValveHotspot : public HotspotClip {
 public:
  ValveHotspot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().wheel1_hitted) return;
    box->gotoAndStop(2);
    box->object("wheeler1").visible = my().wheeler1Num != 1;
  }
};

class ValveContent : public ContentClip {
 public:
  ValveContent(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      // The wheel has no stretch to play, so a fresh use and a later opening both end on "a2",
      // where the wheeler can be taken.
      armSlotOrMoveOn({"box1", item::Wheel, &MyVar::wheel1_hitted, "a2", [this] { settleOn("a2"); }});
    });
    rest("a2", [this] {
      armPickup("wheeler1", {item::Wheeler, [this] { return my().wheeler1Num == 1; },
                             [this] {
                               // Fitting the wheel does not finish the close-up; entry 9 is set
                               // only when the wheeler is taken.
                               my().wheeler1Num = 1;
                               my().FrmArr.set(9, true);
                             }});
    });
  }
};

// Room view of the key box. It only ever moves on to frame 2, when the key rod is gone; before
// that the box is left alone.
class KeyBoxHotspot : public HotspotClip {
 public:
  KeyBoxHotspot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (box && my().keyrodNum == 1) box->gotoAndStop(2);
  }
};

// A single stage: the key rod is the only thing here, so taking it sets both its own flag and
// entry 10. With the flag already set, the pickup counts as taken when the close-up opens again.
class KeyBoxContent : public ContentClip {
 public:
  KeyBoxContent(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("keyrod", {item::KeyRod, [this] { return my().keyrodNum == 1; },
                           [this] {
                             my().keyrodNum = 1;
                             my().FrmArr.set(10, true);
                           }});
    });
  }
};

}  // namespace

// The first class stands in the room, the second is the opened close-up. They share no pointers:
// what the content changes reaches the hotspot through the flags in MyVar.
void registerValve(platform::ClipFactory& factory) {
  factory.registerType<ValveHotspot>("BBBSymbol3_313");
  factory.registerType<ValveContent>("BBBSymbol7_316");
}

void registerKeyBox(platform::ClipFactory& factory) {
  factory.registerType<KeyBoxHotspot>("BBBSymbol9_318");
  factory.registerType<KeyBoxContent>("BBBSymbol10_321");
}

}  // namespace game::f1
