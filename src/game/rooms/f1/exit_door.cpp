// The way out: green bottle 3 dissolves the door's seal, the gas filler drives it open, and
// the light beyond leads to the end page.
#include "game/rooms/f1/f1_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game::f1 {

namespace {

constexpr int kEndOfPlayFrame = 39, kOpenFrame = 102;

class ExitDoor : public ContentClip {
 public:
  ExitDoor(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn(
          {"box1", item::GreenBottle3, {&MyVar::GreenbottleHitArr, 2}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    stretch(2, 37);
    rest("a3", [this] {
      armSlotOrMoveOn({"box2", item::GasFiller, &MyVar::gasfiller_hitted, "a5", [this] { gotoAndPlay("a4"); }});
    });
    onFrame(kEndOfPlayFrame, [this] { endOfPlay(); });
    rest(kOpenFrame, [this] {
      releaseInput();
      context().showEndPage();
    });
    rest("a5", [] {});
  }

 private:
  // The game is won: nothing more may be done in the rooms, and the clock stops.
  void endOfPlay() {
    blockInput();
    // The light beyond the door is to fill the whole room.
    if (platform::DisplayObject* room = parent()) room->raiseToTop(this);
    context().endOfPlay();
  }
};

}  // namespace

void registerExit(platform::ClipFactory& factory) { factory.registerType<ExitDoor>("Symbol33_306"); }

}  // namespace game::f1
