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
  f3::registerCrate(factory);
  f3::registerBasket(factory);
  f3::registerToolCabinet(factory);
  f3::registerPressureUnit(factory);
  f3::registerSpecimenJar(factory);
  f3::registerSlideCase(factory);
}

// The room's close-ups, each with its own rules (see close_up.h).
std::span<const CloseUp> f3CloseUps() {
  static constexpr CloseUp list[] = {
      {19, "mv19"},                                // the crate
      {20, "mv20"},                                // the basket
      {21, "mv21"},                                // the tool cabinet
      {22, "mv22", nullptr, f3::dropPumpStrokes},  // the pressure unit
      {23, "mv23"},                                // the sealed jar
      {24, "mv24"},                                // the slide case and its name lock
  };
  return list;
}

}  // namespace game
