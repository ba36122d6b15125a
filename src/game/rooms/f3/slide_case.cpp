// Close-up 24: the slide case on the table, shut by a four-dial name lock. The dials spell
// the name whose four pieces are found in other rooms; inside lie three slide pieces.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f3/f3_room.h"
#include "game/rooms/patterns/dial_lock.h"
#include "game/shell/play_context.h"

namespace game::f3 {

namespace {

constexpr int kCloseUp = 24, kSlidePieces = 34, kPieces = 3;
// The close-ups that show the four name pieces; the open lock has no more use for them.
constexpr int kNameClueCloseUps[] = {30, 15, 4};

std::string piece(int n) { return "slidepiece" + std::to_string(n); }

class SlideCaseSpot : public HotspotClip {
 public:
  SlideCaseSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }

  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().NameDone) return;  // the look exists on frame 1 only
    box->gotoAndStop(2);
    for (int n = 1; n <= kPieces; ++n) box->object(piece(n)).visible = !my().SlidepieceTakeArr.isTrue(n);
  }
};

class NameLock : public DialLock {
 public:
  using DialLock::DialLock;

 protected:
  void effects() override {
    context().pieces.Book1TakeFun();
    for (int closeUp : kNameClueCloseUps) my().FrmArr.set(closeUp, true);
  }

  // SlidepieceFun: every piece still in its slot can be taken; the third finishes the case.
  void rewards() override {
    if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
    for (int n = 1; n <= kPieces; ++n) {
      platform::DisplayObject& child = object(piece(n));
      if (my().SlidepieceTakeArr.isTrue(n)) {
        child.visible = false;
        continue;
      }
      if (!child.visible) continue;
      armPickup(piece(n), {kSlidePieces, [this, n] { return my().SlidepieceTakeArr.isTrue(n); },
                           [this, n] {
                             my().SlidepieceTakeArr.set(n, true);
                             if (++my().SlidepieceTakeCount >= kPieces) my().FrmArr.set(kCloseUp, true);
                           },
                           [this] { context().pieces.pickUpPiece(Counted::Slidepiece); }});
    }
  }
};

}  // namespace

void registerSlideCase(platform::ClipFactory& factory) {
  factory.registerType<SlideCaseSpot>("Symbol3copy_373");
  factory.registerType<NameLock>("Symbol4copy_378");
}

}  // namespace game::f3
