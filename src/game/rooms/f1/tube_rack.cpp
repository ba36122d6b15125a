// Close-up 7: the tube rack, flask 2 feeding the three tablet wells, and the colour clue.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f1/f1_room.h"
#include "game/rooms/patterns/counted_places.h"
#include "game/shell/play_context.h"
#include "platform/tween/iris.h"

namespace game::f1 {

namespace {

constexpr int kTubes = 3, kTablets = 3;
constexpr platform::Millis kTubeFadeMs = 400, kToFlaskStageMs = 100;
constexpr platform::Millis kTabletShowMs = 500, kTabletDissolveMs = 300, kColourRevealMs = 700;

// Number used in the clip names for place k. If TabletArr holds 3 at place 1, place 1 works with
// "Tablet3" and "Color3", while its hit flag is still read at 1.
std::string tabletId(const MyVar& m, int k) { return std::to_string(m.TabletArr.at(k)); }

class RackHotspot : public HotspotClip {
 public:
  RackHotspot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box) return;
    const MyVar& m = my();
    // Flask 2 switches the box from the rack look to the wells look; tubes and colours are looked
    // up only in their own look.
    if (m.FlaskHitArr.isTrue(2)) {
      box->gotoAndStop(2);
      for (int k = 1; k <= kTablets; ++k)
        box->object("Color" + tabletId(m, k)).alpha = m.TabletHitArr.isTrue(k) ? 1 : 0;
    } else {
      for (int n = 1; n <= kTubes; ++n) box->object("Tube" + std::to_string(n)).alpha = m.TubeHitArr.isTrue(n) ? 1 : 0;
    }
  }
};

// Stages run from the rack (frame 1) through the flask slot ("a2") and the draining flask to the
// wells ("a4"). On opening, each stage passes on at once if its work is done, so a rack with tubes
// and flask in goes 1, "a2", "a4" without playing the pour.
class RackContent : public CountedPlacesContent, public TabletWellsContent {
 public:
  RackContent(const platform::ClipClass& cls, platform::ClipFactory& f) : CountedPlacesContent(cls, f) {
    rest(1, [this] {
      if (my().TubeHitCount >= kTubes) {
        gotoAndStop("a2");
        return;
      }
      armPlaces(kRack, [this](int n) { tubePlaced(n); });
    });
    rest("a2", [this] {
      if (my().FlaskHitArr.isTrue(2)) {
        gotoAndStop("a4");
        return;
      }
      // The last tube leaves input blocked on its way here, so it must be released before the slot
      // can be used.
      releaseInput();
      armSlot("box2", {{item::Flask2, [this] { return my().FlaskHitArr.isFalse(2); },
                        [this] { my().FlaskHitArr.set(2, true); }, [this] { gotoAndPlay("a3"); }}});
    });
    // Flask 2 drains into the wells; the new flask handed out at "a4" releases input.
    onFrame(3, [this] { blockInput(); });
    rest("a4", [this] {
      MyVar& m = my();
      // "a4" is reached after the pour and again on later openings; flask2_hitted makes Flask_Fun
      // run for the first of these only.
      if (m.FlaskHitArr.isTrue(2) && !m.flask2_hitted) {
        m.flask2_hitted = true;
        context().pieces.Flask_Fun();
      }
      setUpWells();
      // Whichever way this stage was reached, input is free unless a take holds it.
      if (!context().bar.takeInProgress()) releaseInput();
    });
  }

  // Plays one accepted tablet: it shows for 500 ms, dissolves for 300 ms, then its colour opens
  // for 700 ms. Input stays blocked for these 1500 ms.
  void TabletHittedFun() override {
    MyVar& m = my();
    const std::string id = std::to_string(m.TabletCount);
    // TabletCount names the tablet being placed; TabletHitCount below is the separate tally of
    // tablets already used. setUpWells clears the tablets to alpha 0, so any other value means
    // this one is still showing and the call is ignored.
    if (object("box3.Tablet" + id).alpha != 0) return;
    context().bar.RemFun();
    // Counted before the tweens start, so the check at the end of revealColour already includes
    // this tablet.
    m.TabletHitCount += 1;
    context().bar.coomonremo();
    blockInput();
    // The id is captured by value because the callbacks run after this method has returned.
    tweenTo("box3.Tablet" + id, kTabletShowMs, {.alpha = 1.0}, [this, id] {
      tweenTo("box3.Tablet" + id, kTabletDissolveMs, {.alpha = 0.0}, [this, id] { revealColour(id); });
    });
  }

 private:
  static inline const CountedPlaces kRack{Counted::Tube, item::Tube, "box1", "Tube", kTubes, &MyVar::TubeHitArr};

  // After tubes 1 and 2 input is free again once the 400 ms fade ends. The third blocks it for
  // another 100 ms until "a2", which releases it.
  void tubePlaced(int n) {
    tweenTo(pieceAt(kRack, n), kTubeFadeMs, {.alpha = 1.0}, [this] {
      releaseInput();
      if (my().TubeHitCount < kTubes) return;
      blockInput();
      after(kToFlaskStageMs, [this] { gotoAndStop("a2"); });
    });
  }

  void setUpWells() {
    MyVar& m = my();
    for (int k = 1; k <= kTablets; ++k) {
      object("box3.Tablet" + tabletId(m, k)).alpha = 0;
      object("box3.Color" + tabletId(m, k)).alpha = m.TabletHitArr.isTrue(k) ? 1 : 0;
    }
    // The wells take taps only while a tablet is still missing.
    if (m.TabletHitCount < kTablets) {
      arm("box3", [this] { context().pieces.TabletHitChkFun(); });
      return;
    }
    // All three colours stand in their wells: the clue is seen, even if the game was saved
    // while the last one was still opening.
    m.TabletClue = true;
  }

  void revealColour(const std::string& id) {
    platform::DisplayObject& colour = object("box3.Color" + id);
    colour.alpha = 1;
    platform::iris(context().tweens, colour, platform::Iris::Shape::Square, platform::IrisDirection::In,
                   kColourRevealMs, platform::ease::quintOut);
    // With two tablets used, the wells stay armed for the next. The third disarms them, and only
    // then, with its colour fully open, is the clue counted as seen.
    after(kColourRevealMs, [this] {
      releaseInput();
      if (my().TabletHitCount < kTablets) return;
      disarm("box3");
      my().TabletClue = true;
    });
  }
};

}  // namespace

void registerTubeRack(platform::ClipFactory& factory) {
  factory.registerType<RackHotspot>("BBBSymbol1_285");
  factory.registerType<RackContent>("BBBSymbol2_295");
}

}  // namespace game::f1
