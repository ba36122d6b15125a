// Room "f2": the treatment room between "f1" and "f3", with the staff door to "f4".
#include "game/rooms/f2/f2_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/rooms/room_classes.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

// The room container: the spoon lies loose on the floor.
class F2Room : public ContentClip {
 public:
  F2Room(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("spoon1", {item::Spoon, [this] { return my().spoon1Num == 1; }, [this] { my().spoon1Num = 1; }});
    });
  }
};

}  // namespace

void registerF2Room(platform::ClipFactory& factory) {
  factory.registerType<F2Room>("Symbol51_331");
}

}  // namespace game
