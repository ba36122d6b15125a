/*
 * Runs the examination panel as one clip whose frame is its whole state: frame 1 is closed and
 * each later frame a page. An item tap goes through openFor, which maps the item to a page and
 * decides whether it may open. The panel closes either at once through its button, which first
 * settles what the page leaves behind, or after a delay through panel_close, with input held until
 * reset_close.
 */
#include "game/inventory/examination_panel.h"

#include "game/shell/main_timeline.h"
#include "platform/display/button.h"

namespace game {

// Items 34 and 35 share page 12. Zero can stand for "no page" because frames count from 1.
int ExaminationPanel::pageOf(int item) {
  switch (item) {
    case 15: return 2;
    case 23: return 3;
    case 42: return 4;
    case 52: return 5;
    case 2: return 6;
    case 59: return 7;
    case 26: return 8;
    case 16: return 9;
    case 48: return 10;
    case 25: return 11;
    case 34:
    case 35: return 12;
    case 60: return 13;
    case 12: return 14;
    case 55: return 15;
    default: return 0;
  }
}

platform::Clip* ExaminationPanel::clip() { return ads_.findClip("panel"); }

int ExaminationPanel::shownPage() {
  platform::Clip* panel = clip();
  return panel ? panel->currentFrame() : 1;
}

void ExaminationPanel::show(int page) {
  platform::Clip* panel = clip();
  if (!panel) return;
  panel->x = 0;
  panel->y = 0;
  panel->gotoAndStop(page);
}

void ExaminationPanel::close() {
  platform::Clip* panel = clip();
  if (!panel) return;
  panel->x = kClosedX;
  panel->y = 0;
  panel->gotoAndStop(1);
}

bool ExaminationPanel::openFor(ItemClip& item) {
  const int page = pageOf(item.id);
  if (page == 0) return false;
  const int shown = shownPage();
  const MyVar& m = ads_.my;
  // A page opens from the closed panel or over itself, never over another page: with page 5
  // showing, item 15 (page 2) is refused.
  bool opens = shown == 1 || shown == page;
  if (item.id == 34) {
    // Once a piece lies in the holder, the holder (item 35) opens the page and item 34 is
    // only selected, to place the next piece.
    const bool placed = m.SlidepieceHitArr.isTrue(1) || m.SlidepieceHitArr.isTrue(2) || m.SlidepieceHitArr.isTrue(3);
    opens = shown == 1 && !placed;
  }
  if (!opens) return false;
  // The tap has already selected the item; frame 1 takes that back, as opening a page is not
  // picking the item up for use.
  item.gotoAndStop(1);
  show(page);
  return true;
}

void ExaminationPanel::btncloserfuns() {
  MyVar& m = ads_.my;
  // Read before close, which puts the panel on frame 1 and so loses which page was showing.
  const int page = shownPage();
  const bool slidesLeft =
      m.SlidepieceTakeArr.isFalse(4) || m.SlidepieceTakeArr.isFalse(5) || m.SlidepieceTakeArr.isFalse(6);
  if (page == 12 && slidesLeft) {
    const bool placed = m.SlidepieceHitArr.isTrue(1) || m.SlidepieceHitArr.isTrue(2) || m.SlidepieceHitArr.isTrue(3);
    // slidesNum goes from 0 to 1 here, so item 35 is handed over on the first such closing and not
    // on later ones.
    if (placed && m.slidesNum == 0) {
      m.slidesNum = 1;
      ads_.bar.subtakeInv(35);
    }
    if (m.slidesNum == 1) ads_.pieces.SlidepieceVis();
  } else if (page == 8 && m.OpenArr.isTrue(5)) {
    // Clearing the flag makes this happen once for each time it is set.
    m.OpenArr.set(5, false);
    if (ItemClip* machine = ads_.bar.item(26)) machine->clip("bb").gotoAndStop(2);
  }
  ads_.bar.RemFun();
  close();
}

void ExaminationPanel::panel_close() {
  ads_.bar.RemFun();
  ads_.DisabledFunc();
  platform::Clip* panel = clip();
  if (!panel) return;
  // Input stays locked through the delay, so nothing can be tapped between the hand-over and the
  // closing.
  ads_.runtime().clock().setTimeout(kCloseDelayMs, [this] { reset_close(); }, panel->watch());
}

void ExaminationPanel::reset_close() {
  close();
  // The hand-over's take may still be spinning its item in; its end releases input then.
  if (!ads_.bar.takeInProgress()) ads_.EnabledFunc();
}

void ExaminationPanel::wireCloseButton() {
  platform::Clip* panel = clip();
  if (!panel) return;
  if (platform::DisplayObject* btn = panel->childByName("btn"))
    platform::makeButton(*btn, platform::PointerEventType::Down, "btncloserfuns", [this] { btncloserfuns(); });
}

}  // namespace game
