// Close-up 34: the bottle-warming machine. The knife cuts its wrapping, green bottle 1 goes
// on the cradle and the wire powers it; it hands out green bottle 2 warmed.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f5/f5_room.h"
#include "game/rooms/patterns/hand_back_stage.h"
#include "game/shell/play_context.h"

namespace game::f5 {

namespace {

// Runs the machine as a chain of resting frames, each waiting for one item: the knife on frame 1,
// green bottle 1 on "a3", the wire on "a4", and the pickup of the warmed bottle on "a6". Progress
// lives in the shared MyVar flags, not in the clip, so a reopened close-up is passed from rest to
// rest until it meets the first step not yet done. The hotspot draws its room look from the same
// flags, and the close-up asks it to redraw as the later stages are reached.
constexpr int kCloseUp = 34;
constexpr int kKnifeUse = 2, kBottle1 = 1, kBottle2 = 2;
constexpr int kCutFirst = 2, kPowerFirst = 23, kPowerRelease = 52;
constexpr const char* kHeatPieces[] = {"gb1", "gb2", "gb3"};

class BottleWarmerSpot : public HotspotClip {
 public:
  BottleWarmerSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    const MyVar& m = my();
    if (!box || !m.KnifeHitArr.isTrue(kKnifeUse)) return;  // the look exists on frame 1 only
    // The wire is tested first because it outranks the bottle. Knife and bottle 1 used without the
    // wire give frame 3; the knife alone gives frame 2.
    if (m.wire1_hitted) {
      box->gotoAndStop(4);
      const bool taken = m.GreenbottleTakeArr.isTrue(kBottle2);
      box->object("greenbottle2").visible = !taken;
      for (const char* piece : kHeatPieces) box->object(piece).visible = !taken;
    } else {
      box->gotoAndStop(m.GreenbottleHitArr.isTrue(kBottle1) ? 3 : 2);
    }
  }
};

class BottleWarmer : public ContentClip {
 public:
  BottleWarmer(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Knife, {&MyVar::KnifeHitArr, kKnifeUse}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    onFrame(kCutFirst, [this] { blockInput(); });
    rest("a3", [this] { wrappingCut(); });
    rest("a4", [this] { bottleInPlace(); });
    stretch(kPowerFirst, kPowerRelease);
    rest("a6", [this] { offerWarmBottle(); });
  }

 private:
  void wrappingCut() {
    MyVar& m = my();
    // Comes ahead of the jump below, so it also runs when bottle 1 is already on the cradle. The
    // redraw can wait in that case, since "a4" or "a6" does it.
    settleHandBack(context(), m.KnifeHitArr.isTrue(kKnifeUse), m.knife2_hitted, &MultiPiece::Knife_Fun);
    if (m.GreenbottleHitArr.isTrue(kBottle1)) {
      gotoAndStop("a4");
      return;
    }
    refreshRoomLook();
    armSlot("box2", {{item::GreenBottle1, [this] { return my().GreenbottleHitArr.isFalse(kBottle1); },
                      [this] { my().GreenbottleHitArr.set(kBottle1, true); }, [this] { settleOn("a4"); }}});
  }

  void bottleInPlace() {
    if (my().wire1_hitted) {
      gotoAndStop("a6");
      return;
    }
    releaseInput();
    refreshRoomLook();
    armSlot("box3", {{item::Wire, [this] { return !my().wire1_hitted; }, [this] { my().wire1_hitted = true; },
                      [this] { gotoAndPlay("a5"); }}});
  }

  void offerWarmBottle() {
    refreshRoomLook();
    // The heat pieces are objects apart from the bottle. If it was taken on an earlier visit, the
    // callback below does not run again, so they are hidden here.
    if (my().GreenbottleTakeArr.isTrue(kBottle2)) hideHeat();
    armPickup("greenbottle2", {item::GreenBottle2, [this] { return my().GreenbottleTakeArr.isTrue(kBottle2); },
                               [this] {
                                 my().GreenbottleTakeArr.set(kBottle2, true);
                                 my().FrmArr.set(kCloseUp, true);
                                 hideHeat();
                               }});
  }

  void hideHeat() {
    for (const char* piece : kHeatPieces) object(piece).visible = false;
  }
  void refreshRoomLook() {
    if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
  }
};

}  // namespace

void registerBottleWarmer(platform::ClipFactory& factory) {
  factory.registerType<BottleWarmerSpot>("EEESymbol15_459");
  factory.registerType<BottleWarmer>("EEESymbol16_467");
}

}  // namespace game::f5
