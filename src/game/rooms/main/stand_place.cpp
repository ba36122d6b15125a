// Close-up 4 of room "main": in the room, the wall clamp where the drip stand and its glucose
// bottle go; once both are in place it opens as the bedside cabinet's small door.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/main/main_room.h"
#include "game/shell/play_context.h"

namespace game::main_room {

namespace {

constexpr int kStand = 3, kGlucoseBottle2 = 33, kRoom = 1, kCloseUp = 4;

class StandPlace : public HotspotClip {
 public:
  StandPlace(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { showPlaced(); });
    rest("a2", [this] {
      if (my().OpenArr.isTrue(6)) {
        gotoAndStop("a3");
        return;
      }
      arm("open6door", [this] {
        context().bar.RemFun();
        my().OpenArr.set(6, true);
        gotoAndStop("a3");
      });
    });
    rest("a3", [this] { my().NameClue4 = true; });
  }

 private:
  bool standIn() { return my().StandHitArr.isTrue(3); }
  bool bottleIn() { return my().GulcosebottleHitArr.isTrue(1); }
  bool otherStandsIn() { return my().StandHitArr.isTrue(1) && my().StandHitArr.isTrue(2); }

  void showPlaced() {
    platform::DisplayObject& stand = object("ncNew1");
    platform::DisplayObject& bottle = object("ncNew2");
    stand.alpha = standIn() ? 1 : 0;
    bottle.alpha = bottleIn() ? 1 : 0;
    showCabinet();
    if (standIn() && bottleIn()) return;
    armSlot(
        "box1",
        {{kStand, [this] { return otherStandsIn() && my().StandHitArr.isFalse(3); },
          [this] { my().StandHitArr.set(3, true); }, [this] { fadeIn("ncNew1", 500, [this] { placed(); }); }},
         {kGlucoseBottle2, [this] { return standIn() && my().GulcosebottleHitArr.isFalse(1); },
          [this] { my().GulcosebottleHitArr.set(1, true); }, [this] { fadeIn("ncNew2", 500, [this] { placed(); }); }}},
        "", false);  // the slot keeps its listener: later taps fail both uses
  }

  void placed() {
    releaseInput();
    MyVar& m = my();
    if (standIn() && !m.stand3_hitted) {
      m.stand3_hitted = true;
      context().pieces.Stand_Fun();  // its third and last place: the stand leaves the bar for good
    }
    if (otherStandsIn() && standIn()) releaseInput();
    if (standIn() && bottleIn()) {
      showCabinet();
      context().Bg_Fun(kRoom);  // the hotspot is live at once
    }
  }

  // With the stand and its bottle in the clamp the cabinet alone opens the close-up: the slot
  // lets taps through to it, and its door stands ajar while there is still something inside.
  void showCabinet() {
    const bool live = standIn() && bottleIn();
    object("box1").mouseEnabled = !live;
    clip("box").gotoAndStop(live && my().FrmArr.isFalse(kCloseUp) ? 2 : 1);
  }
};

}  // namespace

void registerStandPlace(platform::ClipFactory& factory) { factory.registerType<StandPlace>("Symbol55_54"); }

}  // namespace game::main_room
