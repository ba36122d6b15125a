#include <string>

#include "game/inventory/item_clip.h"
#include "game/inventory/pages/pages_two_to_eight.h"
#include "game/shell/play_context.h"

namespace game {

namespace {
constexpr int kLensBox = 52;
constexpr int kLenses = 2;
std::string lid(int k) { return "lid" + std::to_string(k); }
std::string lens(int k) { return "lens" + std::to_string(k); }
}  // namespace

// The box in the bar shows the same lids and lenses; it is set each time the page is shown.
LensBoxPage::LensBoxPage(const platform::ClipClass& cls, platform::ClipFactory& factory) : ContentClip(cls, factory) {
  rest(1, [this] {
    MyVar& m = my();
    ItemClip* box = context().bar.item(kLensBox);
    for (int k = 1; k <= kLenses; ++k) {
      if (!m.LidTakeArr.isTrue(k)) continue;
      clip(lid(k)).gotoAndStop(2);
      if (box) box->clip("bb." + lid(k)).gotoAndStop(2);
      if (m.LensTakeArr.isTrue(k)) {
        object(lens(k)).visible = false;
        if (box) box->object("bb." + lens(k)).visible = false;
      } else if (m.LensTakeArr.isFalse(k)) {
        arm(lens(k), [this, k] { takeLens(k); });
      }
    }
    for (int k = 1; k <= kLenses; ++k)
      if (clip(lid(k)).currentFrame() == 1) arm(lid(k), [this, k] { openLid(k); });
  });
}

void LensBoxPage::openLid(int k) {
  if (clip(lid(k)).currentFrame() != 1) return;
  context().bar.RemFun();
  my().LidTakeArr.set(k, true);
  disarm(lid(k));
  clip(lid(k)).gotoAndStop(2);
  if (ItemClip* box = context().bar.item(kLensBox)) box->clip("bb." + lid(k)).gotoAndStop(2);
  arm(lens(k), [this, k] { takeLens(k); });
}

void LensBoxPage::takeLens(int k) {
  MyVar& m = my();
  if (m.LensTakeArr.isTrue(k)) return;
  m.LensTakeCount += 1;
  m.LensTakeArr.set(k, true);
  disarm(lens(k));
  object(lens(k)).visible = false;
  if (ItemClip* box = context().bar.item(kLensBox)) box->object("bb." + lens(k)).visible = false;
  context().pieces.pickUpPiece(Counted::Lens);
  // The first lens leaves the page open for the second; the second empties the box.
  if (m.LensTakeCount == kLenses) {
    context().pieces.LensboxTakeFun();
    context().panel.panel_close();
  }
}

}  // namespace game
