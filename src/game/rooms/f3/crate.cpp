// Close-up 19: the wooden crate bound with wire. The cutter cuts the wire, the spoon prises
// the lid off, and the close-up plays itself back into the room, where the lens box lies on
// the opened crate. One clip is hotspot, close-up and after-stage.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f3/f3_room.h"
#include "game/shell/play_context.h"

namespace game::f3 {

namespace {

constexpr int kCloseUp = 19;
constexpr int kCutFirst = 3, kCutRelease = 31;
constexpr int kPriseFirst = 33, kArrowsBack = 47, kPriseRelease = 59;

class Crate : public HotspotClip {
 public:
  Crate(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] {
      if (my().spoon1_hitted) {
        gotoAndStop("a6");
        return;
      }
      if (my().CutterHitArr.isTrue(2)) clip("box").gotoAndStop(2);
    });
    rest(2, [this] {
      armSlotOrMoveOn({"box1", item::Cutter2, {&MyVar::CutterHitArr, 2}, "a4", [this] { gotoAndPlay("a3"); }});
    });
    stretch(kCutFirst, kCutRelease);
    rest("a4", [this] {
      if (my().spoon1_hitted) {
        gotoAndStop("a6");
        return;
      }
      // The spoon is the last use: the crate goes back into the room by itself.
      armSlot("box2", {{item::Spoon, [this] { return !my().spoon1_hitted; },
                        [this] {
                          my().spoon1_hitted = true;
                          closeItself(kCloseUp, false);
                        },
                        [this] { gotoAndPlay("a5"); }}});
    });
    stretch(kPriseFirst, kPriseRelease);
    onFrame(kArrowsBack, [this] { handArrowsBack(); });
    rest("a6", [this] {
      armPickup("lensbox", {item::LensBox, [this] { return my().lensboxNum == 1; }, [this] { my().lensboxNum = 1; }});
    });
  }
};

}  // namespace

void registerCrate(platform::ClipFactory& factory) { factory.registerType<Crate>("Symbol1copy6_370"); }

}  // namespace game::f3
