// Room "f3": the store room between "f2" and "f5": a flask and the gas filler lie loose.
#include "game/rooms/f3/f3_room.h"

#include "game/rooms/patterns/content_clip.h"
#include "game/rooms/room_classes.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

class F3Room : public ContentClip {
 public:
  F3Room(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("flask1", {item::Flask1, [this] { return my().FlaskTakeArr.isTrue(1); },
                           [this] { my().FlaskTakeArr.set(1, true); }});
      armPickup("gasfiller",
                {item::GasFiller, [this] { return my().gasfillerNum == 1; }, [this] { my().gasfillerNum = 1; }});
    });
  }
};

}  // namespace

void registerF3Room(platform::ClipFactory& factory) {
  factory.registerType<F3Room>("Symbol52_369");
}

}  // namespace game
