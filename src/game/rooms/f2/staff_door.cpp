// Close-up 14: the locked staff door. The key opens it; the close-up closes itself and the
// open door stays in the room, leading to room "f4".
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

constexpr int kCloseUp = 14;

class StaffDoor : public HotspotClip {
 public:
  StaffDoor(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] {
      if (unlocked()) gotoAndStop("a4");
    });
    rest(2, [this] {
      if (unlocked()) {
        gotoAndStop("a4");
        return;
      }
      armSlot("box1", {{item::Key1, [this] { return my().KeyHitArr.isFalse(1); },
                        [this] {
                          my().KeyHitArr.set(1, true);
                          closeItself(kCloseUp, true);
                        },
                        [this] { gotoAndPlay("a3"); }}});
    });
    stretch(3, 22);
    // The open door is part of the room view. While another close-up is open it lies under
    // that close-up, which covers the room, so it cannot be reached from there.
    rest("a4", [this] {
      handArrowsBack();
      arm("door1", [this] {
        context().sound.playSound("Button");
        context().bar.RemFun();
        context().goToRoom("f4");
      });
    });
  }

 private:
  bool unlocked() { return my().KeyHitArr.isTrue(1); }
};

}  // namespace

void registerStaffDoor(platform::ClipFactory& factory) { factory.registerType<StaffDoor>("CCCSymbol19_366"); }

}  // namespace game::f2
