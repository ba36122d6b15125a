// Close-up 3 of room "main": flask 1 heats over the burner and the distillate drips into flask 2.
#include "game/rooms/main/main_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game::main_room {

namespace {

// Putting flask 1 in its slot plays the heating from "a2" to "a3", where flask 2 can be taken.
// Taking it hides the drips and marks the close-up in FrmArr.
constexpr int kCloseUp = 3;

class FlaskApparatus : public ContentClip {
 public:
  FlaskApparatus(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Flask1, {&MyVar::FlaskHitArr, 1}, "a3", [this] { gotoAndPlay("a2"); }});
    });
    stretch(2, 22);
    rest("a3", [this] {
      // On a later visit flask 2 is already gone and its pickup callback does not run again, so
      // the drips, which are objects of their own, have to be hidden here as well.
      if (my().FlaskTakeArr.isTrue(2)) hideDrips();
      armPickup("flask2", {item::Flask2, [this] { return my().FlaskTakeArr.isTrue(2); },
                           [this] {
                             my().FlaskTakeArr.set(2, true);
                             my().FrmArr.set(kCloseUp, true);
                             hideDrips();
                           }});
    });
  }

 private:
  void hideDrips() {
    object("fk1").visible = false;
    object("fk2").visible = false;
  }
};

}  // namespace

void registerFlaskApparatus(platform::ClipFactory& factory) { factory.registerType<FlaskApparatus>("gfAAASymbol6_32"); }

}  // namespace game::main_room
