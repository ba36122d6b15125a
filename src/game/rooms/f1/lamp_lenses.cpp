// Close-up 8: the twin-lens lamp; with both lenses in it lights up and opens its tray.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f1/f1_room.h"
#include "game/rooms/patterns/counted_places.h"
#include "game/shell/play_context.h"
#include "platform/tween/iris.h"

namespace game::f1 {

namespace {

constexpr int kLenses = 2;
constexpr platform::Millis kLensRevealMs = 700, kToLightMs = 200;

class LampHotspot : public HotspotClip {
 public:
  LampHotspot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box) return;
    const MyVar& m = my();
    // The count picks the look, the flags fill it in: with one lens placed the count is 1, so the
    // box keeps its first look and shows just the lens whose flag is set.
    if (m.LensHitCount >= kLenses) {
      box->gotoAndStop(2);
      box->object("plaster1").visible = m.plaster1Num != 1;
    } else {
      for (int n = 1; n <= kLenses; ++n) box->object("Lens" + std::to_string(n)).alpha = m.LensHitArr.isTrue(n) ? 1 : 0;
    }
  }
};

class LampContent : public CountedPlacesContent {
 public:
  LampContent(const platform::ClipClass& cls, platform::ClipFactory& f) : CountedPlacesContent(cls, f) {
    rest(1, [this] {
      // Opened again with both lenses in, the lamp skips the lighting-up and stands at "a3" with
      // the tray.
      if (my().LensHitCount >= kLenses) {
        gotoAndStop("a3");
        return;
      }
      armPlaces(kHolders, [this](int n) { lensPlaced(n); });
    });
    stretch(2, 9);
    rest("a3", [this] {
      armPickup("plaster1", {item::Plaster, [this] { return my().plaster1Num == 1; },
                             [this] {
                               // The plaster is the last thing to do here, so taking it also sets
                               // entry 8; placing the lenses alone does not.
                               my().plaster1Num = 1;
                               my().FrmArr.set(8, true);
                             }});
    });
  }

 private:
  static inline const CountedPlaces kHolders{Counted::Lens, item::Lens, "box1", "Lens", kLenses, &MyVar::LensHitArr};

  // Runs once a holder has its lens. The lens is made opaque at once and the circle iris does the
  // revealing.
  void lensPlaced(int n) {
    platform::DisplayObject& lens = object(pieceAt(kHolders, n));
    lens.alpha = 1;
    platform::iris(context().tweens, lens, platform::Iris::Shape::Circle, platform::IrisDirection::In,
                   kLensRevealMs, platform::ease::quintOut);
    // The wait equals the iris time, so input comes back just as the lens stands complete.
    after(kLensRevealMs, [this] {
      releaseInput();
      if (my().LensHitCount < kLenses) return;
      // After the first lens the count is 1 and input stays free. After the second, input is held
      // again so that nothing is tapped in the 200 ms before "a2"; the lamp starts 700 + 200 = 900
      // ms after the lens went in.
      blockInput();
      after(kToLightMs, [this] { gotoAndPlay("a2"); });
    });
  }
};

}  // namespace

void registerLampLenses(platform::ClipFactory& factory) {
  factory.registerType<LampHotspot>("BBBSymbol11_323");
  factory.registerType<LampContent>("BBBSymbol12_328");
}

}  // namespace game::f1
