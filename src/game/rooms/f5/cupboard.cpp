// Close-up 35: the cupboard under the counter, boarded up. The hammer smashes the boards;
// a patient card and the BP machine are inside.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f5/f5_room.h"
#include "game/rooms/patterns/hand_back_stage.h"
#include "game/shell/play_context.h"

namespace game::f5 {

namespace {

// Smashing the boards plays from "a2" to "a3", where the card and the BP machine can be taken in
// either order. The hammer flag and the two item numbers in MyVar hold the progress, and both
// classes read them: the close-up to settle what is still on offer, the hotspot to draw the
// matching room look. Reaching "a3" makes the close-up redraw the hotspot, so the room shows the
// boards broken.
constexpr int kCloseUp = 35, kHammerUse = 2;
constexpr int kSmashFirst = 2;

class CupboardSpot : public HotspotClip {
 public:
  CupboardSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().HammerHitArr.isTrue(kHammerUse)) return;  // the look exists on frame 1 only
    box->gotoAndStop(2);
    box->object("card1").visible = my().card1Num != 1;
    box->object("bpmachine").visible = my().bpmachineNum != 1;
  }
};

class Cupboard : public ContentClip {
 public:
  Cupboard(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Hammer, {&MyVar::HammerHitArr, kHammerUse}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    onFrame(kSmashFirst, [this] { blockInput(); });
    rest("a3", [this] {
      if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
      MyVar& m = my();
      settleHandBack(context(), m.HammerHitArr.isTrue(kHammerUse), m.hammer2_hitted, &MultiPiece::Hammer_Fun);
      armPickup("card1", {item::Card, [this] { return my().card1Num == 1; },
                          [this] {
                            // Set before the check, which reads both numbers. With only the card
                            // taken the check fails and nothing is marked; once bpmachineNum is 1
                            // as well, entry 35 of FrmArr is set.
                            my().card1Num = 1;
                            finishWhenEmpty();
                          }});
      armPickup("bpmachine", {item::BpMachine, [this] { return my().bpmachineNum == 1; },
                              [this] {
                                my().bpmachineNum = 1;
                                finishWhenEmpty();
                              }});
    });
  }

 private:
  // Whichever of the two is taken second finishes the close-up.
  void finishWhenEmpty() {
    if (my().card1Num == 1 && my().bpmachineNum == 1) my().FrmArr.set(kCloseUp, true);
  }
};

}  // namespace

void registerCupboard(platform::ClipFactory& factory) {
  factory.registerType<CupboardSpot>("EEESymbol6_469");
  factory.registerType<Cupboard>("EEESymbol7_473");
}

}  // namespace game::f5
