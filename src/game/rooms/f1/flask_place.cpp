// Close-up 6: the steriliser takes flask 3 and opens on cutter 2 and the brush.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f1/f1_room.h"
#include "game/shell/play_context.h"

namespace game::f1 {

namespace {

// Room view of the steriliser. Until flask 3 is in, the box is left as it stands.
class SteriliserHotspot : public HotspotClip {
 public:
  SteriliserHotspot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().FlaskHitArr.isTrue(3)) return;
    box->gotoAndStop(2);
    // Both finds are looked up only after the box has moved to frame 2, and each shows until its
    // own taken flag is set.
    box->object("cutter2").visible = !my().CutterTakeArr.isTrue(2);
    box->object("brush1").visible = my().brush1Num != 1;
  }
};

class SteriliserContent : public ContentClip {
 public:
  SteriliserContent(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      // The flag for flask 3 decides where an opened close-up stands: the pour-in from "a2" plays
      // for a fresh use, "a3" is the settled stage with the finds.
      armSlotOrMoveOn({"box1", item::Flask3, {&MyVar::FlaskHitArr, 3}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    stretch(2, 26);
    rest("a3", [this] {
      armPickup("cutter2", {item::Cutter2, [this] { return my().CutterTakeArr.isTrue(2); },
                            [this] {
                              my().CutterTakeArr.set(2, true);
                              // The taken flag must be set first, since finishWhenEmpty reads it
                              // back.
                              finishWhenEmpty();
                            }});
      armPickup("brush1", {item::Brush, [this] { return my().brush1Num == 1; },
                           [this] {
                             my().brush1Num = 1;
                             finishWhenEmpty();
                           }});
    });
  }

 private:
  // Whichever of the two is taken second finishes the close-up.
  void finishWhenEmpty() {
    // Taking the brush first leaves cutter flag 2 false, so nothing happens; taking the cutter
    // then makes both true and sets entry 6.
    if (my().CutterTakeArr.isTrue(2) && my().brush1Num == 1) my().FrmArr.set(6, true);
  }
};

}  // namespace

void registerFlaskPlace(platform::ClipFactory& factory) {
  factory.registerType<SteriliserHotspot>("BBBSymbol4_301");
  factory.registerType<SteriliserContent>("BBBSymbol5_305");
}

}  // namespace game::f1
