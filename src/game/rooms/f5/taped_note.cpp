// Close-up 30: the noticeboard with a note torn in two. Taped together it reads the second
// piece of the name the slide case of "f3" asks for.
#include "game/rooms/f5/f5_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game::f5 {

namespace {

class TapedNote : public ContentClip {
 public:
  TapedNote(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] { armSlotOrMoveOn({"box1", item::Tape, &MyVar::tape1_hitted, "a2", [this] { settleOn("a2"); }}); });
    // The note reads whole: showing it is seeing the clue.
    rest("a2", [this] { my().NameClue2 = true; });
  }
};

}  // namespace

void registerTapedNote(platform::ClipFactory& factory) { factory.registerType<TapedNote>("EEESymbol5_475"); }

}  // namespace game::f5
