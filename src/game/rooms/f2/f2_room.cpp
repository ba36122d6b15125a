// Room "f2": the treatment room between "f1" and "f3", with the staff door to "f4".
#include "game/rooms/f2/f2_closeups.h"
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
  f2::registerBreakGlass(factory);
  f2::registerXrayViewer(factory);
  f2::registerLamp(factory);
  f2::registerStaffDoor(factory);
  f2::registerBalance(factory);
  f2::registerStandPlace(factory);
  f2::registerMedicineCabinet(factory);
  f2::registerKidneyDish(factory);
}

// The room's close-ups, each with its own rules (see close_up.h).
std::span<const CloseUp> f2CloseUps() {
  static constexpr CloseUp list[] = {
      {11, "mv11"},  // the break-glass box
      {12, "mv12"},  // the X-ray viewer
      {13, "mv13"},  // the lamp
      {14, "mv14"},  // the staff door
      {15, "mv15"},  // the balance
      {16, "mv16"},  // the stand place
      {17, "mv17"},  // the medicine cabinet
      {18, "mv18"},  // the kidney dish
  };
  return list;
}

}  // namespace game
