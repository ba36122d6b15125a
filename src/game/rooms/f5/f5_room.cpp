// Room "f5": the radiology room, the last one off the corridor.
#include "game/rooms/f5/f5_room.h"

#include "game/rooms/patterns/content_clip.h"
#include "game/rooms/room_classes.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

// The room container: five things lie loose about the X-ray table.
class F5Room : public ContentClip {
 public:
  F5Room(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("cap1", {item::Cap, [this] { return my().cap1Num == 1; }, [this] { my().cap1Num = 1; }});
      armPickup("stand1", {item::Stand, [this] { return my().stand1Num == 1; }, [this] { my().stand1Num = 1; }});
      armPickup("steel1", {item::Steel, [this] { return my().steel1Num == 1; }, [this] { my().steel1Num = 1; }});
      armPickup("cutter1", {item::Cutter, [this] { return my().CutterTakeArr.isTrue(1); },
                            [this] { my().CutterTakeArr.set(1, true); }});
      armPickup("gulcosebottle1", {item::GlucoseBottle, [this] { return my().GulcosebottleTakeArr.isTrue(1); },
                                   [this] { my().GulcosebottleTakeArr.set(1, true); }});
    });
  }
};

}  // namespace

void registerF5Room(platform::ClipFactory& factory) {
  factory.registerType<F5Room>("Symbol54_450");
}

}  // namespace game
