// Close-up 21: the locked tool cabinet. The small key opens it; the hammer hangs inside.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f3/f3_room.h"
#include "game/shell/play_context.h"

namespace game::f3 {

namespace {

// ToolCabinetSpot shows the cabinet in the room and ToolCabinet is its close-up; KeyHitArr 2 and
// hammerNum, kept in MyVar, tie them together. The close-up goes from the key slot through the
// opening door to a3, where taking the hammer sets FrmArr 21.
constexpr int kCloseUp = 21;
constexpr platform::Millis kKeyInMs = 500;

class ToolCabinetSpot : public HotspotClip {
 public:
  ToolCabinetSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] {
      // Until the key has been used, the box keeps the frame it has.
      if (!my().KeyHitArr.isTrue(2)) return;
      clip("box").gotoAndStop(2);
      object("box.hammer").visible = my().hammerNum != 1;
    });
    rest(2, [] {});
  }
};

class ToolCabinet : public ContentClip {
 public:
  ToolCabinet(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      // ncNew takes 500 ms to fade in, and the callback of that fade starts the door, so the two
      // do not overlap.
      armSlotOrMoveOn({"box1", item::Key2, {&MyVar::KeyHitArr, 2}, "a3",
                       [this] { fadeIn("ncNew", kKeyInMs, [this] { gotoAndPlay("a2"); }); }, "ncNew"});
    });
    stretch(2, 8);  // the door swings open
    rest("a3", [this] {
      armPickup("hammer", {item::Hammer, [this] { return my().hammerNum == 1; },
                           [this] {
                             my().hammerNum = 1;
                             my().FrmArr.set(kCloseUp, true);
                           }});
    });
  }
};

}  // namespace

void registerToolCabinet(platform::ClipFactory& factory) {
  factory.registerType<ToolCabinetSpot>("Symbol15_398");
  factory.registerType<ToolCabinet>("Symbol16copy_401");
}

}  // namespace game::f3
