// Room "f1": the vestibule with the way out.
#include "game/rooms/f1/f1_room.h"

#include "game/rooms/patterns/content_clip.h"
#include "game/rooms/room_classes.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

// The room container: the weight lies loose on the floor.
class F1Room : public ContentClip {
 public:
  F1Room(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("weight1", {item::Weight, [this] { return my().weight1Num == 1; }, [this] { my().weight1Num = 1; }});
    });
  }
};

}  // namespace

void registerF1Room(platform::ClipFactory& factory) {
  factory.registerType<F1Room>("Symbol50_284");
  f1::registerExit(factory);
}

}  // namespace game
