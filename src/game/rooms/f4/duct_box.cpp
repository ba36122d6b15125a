// Close-up 27: the break-glass box with the duct behind it. The hammer breaks the pane (its
// third use), the hook stick fishes the wire out of the duct.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f4/f4_room.h"
#include "game/shell/play_context.h"

namespace game::f4 {

namespace {

constexpr int kCloseUp = 27, kHammerUse = 3;
constexpr int kSmashFirst = 2, kFishFirst = 30, kFishRelease = 63;

class DuctBoxSpot : public HotspotClip {
 public:
  DuctBoxSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box) return;  // the look exists on frame 1 only
    box->visible = my().HammerHitArr.isTrue(kHammerUse);
    if (!box->visible || !my().hookstick_hitted) return;
    box->gotoAndStop(2);
    box->object("wire1").visible = my().wire1Num != 1;
  }
};

class DuctBox : public ContentClip {
 public:
  DuctBox(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Hammer, {&MyVar::HammerHitArr, kHammerUse}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    onFrame(kSmashFirst, [this] { blockInput(); });
    rest("a3", [this] { glassBroken(); });
    stretch(kFishFirst, kFishRelease);
    rest("a5", [this] { offerWire(); });
  }

 private:
  void glassBroken() {
    MyVar& m = my();
    refreshRoomLook();
    if (m.HammerHitArr.isTrue(kHammerUse) && !m.hammer3_hitted) {
      m.hammer3_hitted = true;
      context().pieces.Hammer_Fun();
    }
    // The hammer going back into the bar releases input at the end of its spin; otherwise
    // (its last use, or a stage restored from the record) nothing else will.
    if (!context().bar.takeInProgress()) releaseInput();
    armSlotOrMoveOn({"box2", item::HookStick, &MyVar::hookstick_hitted, "a5", [this] { gotoAndPlay("a4"); }});
  }

  void offerWire() {
    refreshRoomLook();
    if (my().wire1Num == 1) hideWire();
    armPickup("wire1", {item::Wire, [this] { return my().wire1Num == 1; },
                        [this] {
                          my().wire1Num = 1;
                          my().FrmArr.set(kCloseUp, true);
                          hideWire();
                        }});
  }

  void hideWire() {
    object("w1").visible = false;
    object("w2").visible = false;
  }
  void refreshRoomLook() {
    if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
  }
};

}  // namespace

void registerDuctBox(platform::ClipFactory& factory) {
  factory.registerType<DuctBoxSpot>("DDDSymbol11_434");
  factory.registerType<DuctBox>("DDDSymbol12_439");
}

}  // namespace game::f4
