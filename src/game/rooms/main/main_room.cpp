// Room "main": the starting room. Its container holds the five hotspots and two things lying
// in the open.
#include "game/rooms/main/main_room.h"

#include "game/rooms/patterns/content_clip.h"
#include "game/rooms/room_classes.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

class MainRoomContainer : public ContentClip {
 public:
  MainRoomContainer(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("teeth1", {item::Teeth1, [this] { return my().TeethTakeArr.isTrue(1); },
                           [this] { my().TeethTakeArr.set(1, true); }});
      armPickup("tincture",
                {item::Tincture, [this] { return my().tinctureNum == 1; }, [this] { my().tinctureNum = 1; }});
    });
  }
};

}  // namespace

void registerMainRoom(platform::ClipFactory& factory) {
  factory.registerType<MainRoomContainer>("Symbol22_21");
}

}  // namespace game
