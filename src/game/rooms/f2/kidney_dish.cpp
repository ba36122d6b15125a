// Close-up 18: the stool with the kidney dish and the knife in it.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

constexpr int kCloseUp = 18;

// The knife's flag is read on entering frame 1, so a saved game with the knife taken shows the
// dish without it.
class KidneyDishSpot : public HotspotClip {
 public:
  KidneyDishSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { object("knife").visible = my().knifeNum != 1; });
    rest(2, [] {});
  }
};

// The knife is the only thing to do here: one take sets its flag and finishes the close-up. The
// flag also tells the pickup, on a later opening, that the knife is gone.
class KidneyDish : public ContentClip {
 public:
  KidneyDish(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armPickup("knife", {item::Knife, [this] { return my().knifeNum == 1; },
                          [this] {
                            my().knifeNum = 1;
                            my().FrmArr.set(kCloseUp, true);
                          }});
    });
  }
};

}  // namespace

// Both classes use a child named "knife" in their own clip, so the name must exist in each symbol.
void registerKidneyDish(platform::ClipFactory& factory) {
  factory.registerType<KidneyDishSpot>("CCCSymbol13_358");
  factory.registerType<KidneyDish>("CCCSymbol14_360");
}

}  // namespace game::f2
