// Room "f4": the pathology lab, reached only through the staff door of "f2".
#include "game/rooms/f4/f4_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/rooms/room_classes.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

// The room container: the book, the second hook piece and the cloth lie loose.
class F4Room : public ContentClip {
 public:
  F4Room(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("book1", {item::Book, [this] { return my().book1Num == 1; }, [this] { my().book1Num = 1; }});
      armPickup("hookpiece2", {item::HookPiece2, [this] { return my().HookpieceTakeArr.isTrue(2); },
                               [this] { my().HookpieceTakeArr.set(2, true); }});
      armPickup("cloth1", {item::Cloth, [this] { return my().cloth1Num == 1; }, [this] { my().cloth1Num = 1; }});
    });
  }
};

}  // namespace

void registerF4Room(platform::ClipFactory& factory) {
  factory.registerType<F4Room>("Symbol53_406");
  f4::registerTapeBay(factory);
}

}  // namespace game
