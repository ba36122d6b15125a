/*
 * Keeps the bar in step with the record for items that return or stack. Hand-backs read the use
 * flags in MyVar to choose between putting an item back with subtakeInv and dropping it through
 * withdraw. Counted kinds share one path, with a table row naming the fields to change:
 * pickUpPiece raises the count, placePiece lowers it and fills the next position, and the item is
 * withdrawn at zero. The slide and tablet checks act only while their close-up is open at the
 * right label, on the selected item pressed last.
 */
#include "game/inventory/multi_piece.h"

#include <algorithm>

#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f1/f1_room.h"
#include "game/rooms/f4/f4_room.h"
#include "game/shell/main_timeline.h"

namespace game {

namespace {

struct CountedInfo {
  int item;
  int MyVar::*count;
  int MyVar::*hitCount;
  FlagArray MyVar::*hitArr;
  int positions;
};

// The enum value is the row index, so the rows must stay in the order of Counted.
const CountedInfo& info(Counted kind) {
  static const CountedInfo table[] = {
      {item::Tube, &MyVar::TubeCount, &MyVar::TubeHitCount, &MyVar::TubeHitArr, 3},
      {item::SlidePiece, &MyVar::SlidepieceCount, &MyVar::SlidepieceHitCount, &MyVar::SlidepieceHitArr, 3},
      {item::Lens, &MyVar::LensCount, &MyVar::LensHitCount, &MyVar::LensHitArr, 2},
  };
  return table[static_cast<int>(kind)];
}

constexpr platform::Millis kHighlightMs = 800, kScrolledHighlightMs = 1000;

}  // namespace

// Flags true, false, false hand a three-use item back; three true flags withdraw it; with none set
// nothing happens.
void MultiPiece::handBack(int item, const FlagArray& uses, int count) {
  bool all = true, any = false;
  for (int k = 1; k <= count; ++k) {
    all = all && uses.isTrue(k);
    any = any || uses.isTrue(k);
  }
  if (all) {
    withdraw(item);
  } else if (any) {
    if (ItemClip* clip = ads_.bar.item(item)) clip->visible = true;
    ads_.bar.subtakeInv(item);
  }
}

void MultiPiece::Stand_Fun() {
  StandLookFun();
  handBack(item::Stand, ads_.my.StandHitArr, 3);
}

// The row's restoredLook is called without a null check, so the stand must keep one in the item
// table. With one of its first two uses done it gives frame 2, with both frame 3.
void MultiPiece::StandLookFun() {
  if (ItemClip* stand = ads_.bar.item(item::Stand))
    stand->clip("bb").gotoAndStop(itemInfo(item::Stand)->restoredLook(ads_.my));
}
void MultiPiece::Hammer_Fun() { handBack(item::Hammer, ads_.my.HammerHitArr, 3); }
void MultiPiece::Knife_Fun() { handBack(item::Knife, ads_.my.KnifeHitArr, 2); }

void MultiPiece::Flask_Fun() {
  if (!ads_.my.FlaskHitArr.isTrue(2)) return;
  if (ItemClip* clip = ads_.bar.item(item::NewFlask)) clip->visible = true;
  ads_.bar.subtakeInv(item::NewFlask);
}

void MultiPiece::Zoomlens_Fun() {
  MyVar& m = ads_.my;
  if (!m.zoomlens_hitted) return;
  // Cleared before the hand-back, so a second call does nothing until the lens is lent again.
  m.zoomlens_hitted = false;
  if (ItemClip* lens = ads_.bar.item(item::ZoomLens)) lens->visible = true;
  ads_.bar.subtakeInv(item::ZoomLens);
}

int MultiPiece::count(Counted kind) const { return ads_.my.*info(kind).count; }

void MultiPiece::showCount(Counted kind) {
  // Comes before the null check, so input is released even when the item has no clip.
  ads_.EnabledFunc();
  const CountedInfo& c = info(kind);
  ItemClip* clip = ads_.bar.item(c.item);
  if (!clip) return;
  platform::TextField& text = clip->text("txt.stext");
  text.visible = true;
  text.text = std::to_string(ads_.my.*c.count);
}

// Locks input and relies on showCount, at the end of either path, to release it; the early return
// for a missing clip or strip comes before the lock. With the strip scrolled away, the highlight
// starts after 2000 ms and the count appears along with it. Otherwise the highlight starts at once
// and the count follows after 800 ms.
void MultiPiece::joinHighlight(Counted kind) {
  ItemClip* clip = ads_.bar.item(info(kind).item);
  platform::Clip* strip = ads_.bar.strip();
  if (!clip || !strip) return;
  platform::Tweener& tweens = ads_.runtime().tweens();
  ads_.DisabledFunc();
  if (strip->x != 0) {
    ads_.bar.tweenGoFun();
    // The clip already has scale 1: the tween only waits for the strip to be back.
    tweens.to(*clip, InventoryBar::kScrollMs, {.scaleX = 1.0, .scaleY = 1.0}, platform::ease::linear,
              [this, clip, kind] {
                clip->clip("bb").gotoAndStop(2);
                ads_.runtime().clock().setTimeout(kScrolledHighlightMs, [clip] { clip->clip("bb").gotoAndStop(1); },
                                                  clip->watch());
                showCount(kind);
              });
  } else {
    clip->clip("bb").gotoAndStop(2);
    tweens.to(*clip, kHighlightMs, {.scaleX = 1.0, .scaleY = 1.0}, platform::ease::linear, [this, clip, kind] {
      clip->clip("bb").gotoAndStop(1);
      showCount(kind);
    });
  }
}

void MultiPiece::pickUpPiece(Counted kind) {
  const CountedInfo& c = info(kind);
  // A reference into the record, so showCount reads the raised number. Only the first piece enters
  // the bar; later ones join the clip already there.
  int& n = ads_.my.*c.count;
  if (n <= 0) {
    n += 1;
    showCount(kind);
    ads_.bar.subtakeInv(c.item);
  } else {
    n += 1;
    joinHighlight(kind);
  }
}

int MultiPiece::placePiece(Counted kind) {
  const CountedInfo& c = info(kind);
  MyVar& m = ads_.my;
  int& hits = m.*c.hitCount;
  // Checked before anything changes, so a refused piece leaves the record and the selection as
  // they were.
  if (m.*c.count < 1 || hits >= c.positions) return 0;
  if (ItemClip* clip = ads_.bar.item(c.item)) clip->gotoAndStop(1);
  ads_.bar.RemFun();
  m.*c.count -= 1;
  if (m.*c.count >= 1) showCount(kind);
  else withdraw(c.item);
  // Positions fill in order, whichever piece is used: with two tubes held and one placed, one
  // stays in hand, flag 2 is set and 2 is returned.
  hits += 1;
  (m.*c.hitArr).set(hits, true);
  return hits;
}

void MultiPiece::withdraw(std::initializer_list<int> items) {
  ads_.bar.RemFun();
  for (int item : items) {
    if (ItemClip* clip = ads_.bar.item(item)) ads_.bar.park(*clip);
    // Runs even if the clip is missing, and does nothing for a number not in the list.
    std::erase(ads_.f.array, item);
  }
  ads_.bar.funloop();
}

void MultiPiece::SlidepieceVis() {
  ItemClip* holder = ads_.bar.item(item::SlideHolder);
  if (!holder) return;
  const MyVar& m = ads_.my;
  // Element 0 is padding, so that the index equals the holder position.
  const bool treated[4] = {false, m.InjectionHitArr.isTrue(2), m.ToothHitArr.isTrue(2), m.ToothHitArr.isTrue(3)};
  for (int p = 1; p <= 3; ++p) {
    platform::Clip& piece = holder->clip("bb.slidepiece" + std::to_string(p));
    // Elements 4 to 6 of SlidepieceTakeArr belong to holder positions 1 to 3 here.
    piece.visible = m.SlidepieceHitArr.isTrue(p) && !m.SlidepieceTakeArr.isTrue(p + 3);
    if (treated[p]) piece.gotoAndStop(2);
  }
}

namespace {

// Close-up `closeUp`'s child `name` while it is open in the room on screen.
platform::Clip* openContent(MainTimeline& ads, int closeUp, const char* name) {
  HotspotClip* spot = ads.nav.hotspot(closeUp);  // found only while its room is on screen
  if (!spot || spot->currentFrame() != 2) return nullptr;
  return spot->findClip(name);
}

}  // namespace

void MultiPiece::SlideNewpieceHitChkFun() {
  platform::Clip* box = openContent(ads_, f4::kSlideViewer, "box");
  if (!box || box->currentLabel() != "a1") return;
  MyVar& m = ads_.my;
  ItemClip* offered = ads_.bar.anothermov.get();
  for (int k = 1; k <= 3; ++k) {
    if (!offered || offered->id != m.SlideNewpieceArr.at(k) || !offered->selected()) continue;
    // Holds the item number of the slide offered, not a tally; SlidesAddFun compares it again.
    m.SlideNewpieceCount = offered->id;
    // Raised before the comparison, so the first slide is checked against element 1.
    m.SlideNewpieceCheckCount += 1;
    if (m.SlideNewpieceCount == m.SlideNewpieceCheckArr.at(m.SlideNewpieceCheckCount)) {
      m.SlideNewpieceHitArr.set(k, true);
      if (auto* viewer = dynamic_cast<SlideViewerContent*>(box)) viewer->SlideNewpieceHittedFun();
      return;
    }
    SlidesAddFun();
  }
}

void MultiPiece::SlidesAddFun() {
  MyVar& m = ads_.my;
  const bool expected = m.SlideNewpieceCount == m.SlideNewpieceCheckArr.at(m.SlideNewpieceCheckCount);
  // A wrong slide or a completed third one starts the sequence over; after a right first or second
  // slide the progress is kept.
  if (!expected || m.SlideNewpieceCheckCount >= 3) {
    ads_.bar.RemFun();
    m.SlideNewpieceCheckCount = m.SlideNewpieceHitCount = m.SlideNewpieceClueCount = 0;
    for (int k = 1; k <= 3; ++k) m.SlideNewpieceHitArr.set(k, false);
  }
}

void MultiPiece::TabletHitChkFun() {
  platform::Clip* boxes = openContent(ads_, f1::kTubeRack, "boxes");
  if (!boxes || boxes->currentLabel() != "a4") return;
  MyVar& m = ads_.my;
  ItemClip* offered = ads_.bar.anothermov.get();
  for (int k = 1; k <= 3; ++k) {
    if (!offered || offered->id != m.TabletArr.at(k) || !offered->selected()) continue;
    m.TabletCount = offered->id;
    // Tablets have no required order: each sets the flag of its own place in TabletArr, before the
    // wells are told.
    m.TabletHitArr.set(k, true);
    if (auto* wells = dynamic_cast<TabletWellsContent*>(boxes)) wells->TabletHittedFun();
    return;
  }
}

}  // namespace game
