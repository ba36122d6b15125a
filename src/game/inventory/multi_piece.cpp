#include "game/inventory/multi_piece.h"

#include "game/shell/ads.h"

namespace game {

void MultiPiece::showCount(int item, int count) {
  ads_.EnabledFunc();
  ItemClip* clip = ads_.bar.item(item);
  if (!clip) return;
  platform::TextField& text = clip->text("txt.stext");
  text.visible = true;
  text.text = std::to_string(count);
}

void MultiPiece::TtextFun() { showCount(10, ads_.my.TubeCount); }
void MultiPiece::StextFun() { showCount(34, ads_.my.SlidepieceCount); }
void MultiPiece::LtextFun() { showCount(53, ads_.my.LensCount); }

void MultiPiece::SlidepieceVis() {
  ItemClip* holder = ads_.bar.item(35);
  if (!holder) return;
  const MyVar& m = ads_.my;
  const bool treated[4] = {false, m.InjectionHitArr.isTrue(2), m.ToothHitArr.isTrue(2), m.ToothHitArr.isTrue(3)};
  for (int p = 1; p <= 3; ++p) {
    platform::Clip& piece = holder->clip("bb.slidepiece" + std::to_string(p));
    piece.visible = m.SlidepieceHitArr.isTrue(p) && !m.SlidepieceTakeArr.isTrue(p + 3);
    if (treated[p]) piece.gotoAndStop(2);
  }
}

void MultiPiece::Zoomlens_Fun() {
  MyVar& m = ads_.my;
  if (!m.zoomlens_hitted) return;
  m.zoomlens_hitted = false;
  if (ItemClip* lens = ads_.bar.item(58)) lens->visible = true;
  ads_.bar.subtakeInv(58);
}

}  // namespace game
