// Close-up 20: the basket of apples on the bottom shelf. Five apples hide a piece of the
// tube; each vanishes on a tap, in any order.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f3/f3_room.h"
#include "game/shell/play_context.h"
#include "platform/tween/iris.h"

namespace game::f3 {

namespace {

// Both clips work from two records: AppleTakeArr says which apples are gone, AppleCount whether
// the basket is empty. BasketSpot draws the room's look from them; Basket arms the apples that are
// left, and clear() updates both records together and plays the vanishing. At a count of five the
// close-up moves to a2, where the tube piece can be taken.
constexpr int kCloseUp = 20, kApples = 5, kTubePiece = 3;
constexpr platform::Millis kVanishMs = 800;

std::string apple(int n) { return "apple" + std::to_string(n); }

class BasketSpot : public HotspotClip {
 public:
  BasketSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }

  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box) return;  // the look exists on frame 1 only
    if (my().AppleCount >= kApples) {
      box->gotoAndStop(2);
      box->object("tube3").visible = !my().TubeTakeArr.isTrue(kTubePiece);
      return;
    }
    for (int n = 1; n <= kApples; ++n)
      if (my().AppleTakeArr.isTrue(n)) box->object(apple(n)).alpha = 0;
  }
};

class Basket : public ContentClip {
 public:
  Basket(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      if (my().AppleCount >= kApples) {
        gotoAndStop("a2");
        return;
      }
      for (int n = 1; n <= kApples; ++n) {
        platform::DisplayObject& child = object(apple(n));
        // On a reopened close-up the record hides the apples already taken; only those left are
        // armed.
        if (my().AppleTakeArr.isTrue(n)) child.visible = false;
        else if (child.visible) arm(apple(n), [this, n] { clear(n); });
      }
    });
    rest("a2", [this] {
      releaseInput();
      armPickup("tube3", {10, [this] { return my().TubeTakeArr.isTrue(kTubePiece); },
                          [this] {
                            my().TubeTakeArr.set(kTubePiece, true);
                            my().FrmArr.set(kCloseUp, true);
                          },
                          [this] { context().pieces.pickUpPiece(Counted::Tube); }});
    });
  }

 private:
  void clear(int n) {
    // Input stays blocked for the 800 ms of the vanishing, so a second apple cannot be tapped
    // meanwhile. The record is written before the animation, not after it.
    blockInput();
    my().AppleTakeArr.set(n, true);
    my().AppleCount += 1;
    disarm(apple(n));
    platform::iris(context().tweens, object(apple(n)), platform::Iris::Shape::Circle,
                   platform::IrisDirection::Out, kVanishMs, platform::ease::quintOut);
    after(kVanishMs, [this, n] {
      releaseInput();
      object(apple(n)).visible = false;
      // The fourth apple brings AppleCount to 4 and frame 1 stays; the fifth makes it 5 and a2
      // follows once its iris has run.
      if (my().AppleCount >= kApples) gotoAndStop("a2");
    });
  }
};

}  // namespace

void registerBasket(platform::ClipFactory& factory) {
  factory.registerType<BasketSpot>("Symbol12copy_389");
  factory.registerType<Basket>("Symbol13copy_397");
}

}  // namespace game::f3
