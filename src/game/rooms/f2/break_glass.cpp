// Close-up 11: the break-glass box. The hammer breaks the pane; the close-up closes itself and
// the broken box stays in the room with the hook piece hanging in it.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/rooms/patterns/hand_back_stage.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

constexpr int kCloseUp = 11;
constexpr int kBreakFirst = 3;

// One clip serves as both the hotspot and the close-up: frame 1 is the room look, frame 2 takes
// the hammer, and "a4" is the broken box. Once hammer flag 1 is set, frames 1 and 2 both lead
// straight to "a4".
class BreakGlass : public HotspotClip {
 public:
  BreakGlass(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] {
      if (broken()) {
        object("box").visible = false;
        gotoAndStop("a4");
      }
    });
    rest(2, [this] {
      if (broken()) {
        gotoAndStop("a4");
        return;
      }
      armSlot("box1", {{item::Hammer, [this] { return my().HammerHitArr.isFalse(1); },
                        [this] {
                          my().HammerHitArr.set(1, true);
                          // The flag is set before the close-up closes, so anything that reads it
                          // from then on finds the pane broken; the break itself plays from "a3".
                          closeItself(kCloseUp, false);
                        },
                        [this] { gotoAndPlay("a3"); }}});
    });
    // Holds input from the first frame of the break, so no tap can cut into it.
    onFrame(kBreakFirst, [this] { blockInput(); });
    rest("a4", [this] {
      // Comes before the hook piece check, so the hammer is settled on every arrival here, even
      // with the hook piece gone.
      settleHandBack(context(), broken(), my().hammer1_hitted, &MultiPiece::Hammer_Fun);
      if (my().HookpieceTakeArr.isTrue(1)) {
        object("hookpiece1").visible = false;
        return;
      }
      handArrowsBack();
      armPickup("hookpiece1", {item::HookPiece1, [this] { return my().HookpieceTakeArr.isTrue(1); },
                               [this] { my().HookpieceTakeArr.set(1, true); }});
    });
  }

 private:
  bool broken() { return my().HammerHitArr.isTrue(1); }
};

}  // namespace

void registerBreakGlass(platform::ClipFactory& factory) { factory.registerType<BreakGlass>("CCCSymbol7_350"); }

}  // namespace game::f2
