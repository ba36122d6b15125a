// Close-up 16: the trolley's stand socket. The stand opens the instrument case on the
// trolley, with the injection and a tube inside; the stand comes back for its other places.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/rooms/patterns/hand_back_stage.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

// StandPlaceSpot draws the trolley's look in the room and StandPlace runs the close-up; the two
// share the record in MyVar. Stage a3 follows the stand slot: it redraws the spot, settles the
// hand-back of the stand and arms the two pickups. Each take is written to the record, and the
// take that completes the pair sets FrmArr 16.
constexpr int kCloseUp = 16;

class StandPlaceSpot : public HotspotClip {
 public:
  StandPlaceSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }
  // Rebuilds the look from the record alone, so frame 1 and StandPlace's a3 can both call it, in
  // any order and repeatedly. Without a box or a set StandHitArr 2 it changes nothing.
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    const MyVar& m = my();
    if (!box || !m.StandHitArr.isTrue(2)) return;
    box->gotoAndStop(2);
    box->object("injection1").visible = !m.InjectionTakeArr.isTrue(1);
    box->object("tube1").visible = !m.TubeTakeArr.isTrue(1);
  }
};

class StandPlace : public ContentClip {
 public:
  StandPlace(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Stand, {&MyVar::StandHitArr, 2}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    onFrame(2, [this] { blockInput(); });
    rest("a3", [this] {
      if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
      settleHandBack(context(), placed(), my().stand2_hitted, &MultiPiece::Stand_Fun);
      armPickup("injection1", {item::Injection, [this] { return my().InjectionTakeArr.isTrue(1); },
                               [this] { took([this] { my().InjectionTakeArr.set(1, true); }); }});
      armPickup("tube1", {item::Tube, [this] { return my().TubeTakeArr.isTrue(1); },
                          [this] { took([this] { my().TubeTakeArr.set(1, true); }); },
                          [this] { context().pieces.pickUpPiece(Counted::Tube); }});
    });
  }

 private:
  bool placed() { return my().StandHitArr.isTrue(2); }
  // Whichever of the two is taken second finishes the close-up.
  void took(const std::function<void()>& mark) {
    // The mark comes before the test: with the tube gone, taking the injection sets its flag
    // first, so the test finds both.
    mark();
    if (my().InjectionTakeArr.isTrue(1) && my().TubeTakeArr.isTrue(1)) my().FrmArr.set(kCloseUp, true);
  }
};

}  // namespace

void registerStandPlace(platform::ClipFactory& factory) {
  factory.registerType<StandPlaceSpot>("CCCSymbol9_353");
  factory.registerType<StandPlace>("CCCSymbol10_357");
}

}  // namespace game::f2
