/*
 * Runs the slide holder, from placing blank slides through treating them to taking the prepared
 * ones. SlideHolderPage arms the holder for placing and a slot on each filled position for its
 * treatment item. A treated SlidePosition plays its animation and, on reaching "a3", calls the
 * holder's CheckFun, which offers the prepared slides once all three treatments are done. Progress
 * lives in the flags of MyVar, from which frame 1 rebuilds the page.
 */
#include "game/inventory/pages/slide_holder_page.h"

#include <string>

#include "game/rooms/patterns/flag_ref.h"
#include "game/shell/play_context.h"

namespace game {

namespace {

constexpr int kPositions = 3;

// What prepares each position: the injection, the two teeth, the denture.
struct Treatment {
  int item;
  FlagRef done;
};
const Treatment kTreatments[kPositions] = {
    {32, {&MyVar::InjectionHitArr, 2}},
    {31, {&MyVar::ToothHitArr, 2}},
    {6, {&MyVar::ToothHitArr, 3}},
};
// Positions count from 1 and the table from 0: position 2 gives item 31 and ToothHitArr at 2. The
// range is not checked here, so p must be 1 to 3.
const Treatment& treatment(int p) { return kTreatments[p - 1]; }

bool allTreated(const MyVar& m) {
  for (int p = 1; p <= kPositions; ++p)
    if (!slidePositionTreated(m, p)) return false;
  return true;
}

// The prepared slide of position p: child slidepiece<p+3>, taken flag SlidepieceTakeArr[p+3], item 35+p.
int preparedIndex(int p) { return p + 3; }

}  // namespace

bool slidePositionTreated(const MyVar& m, int p) { return treatment(p).done.isSet(m); }
int slideTreatmentItem(int p) { return treatment(p).item; }

SlidePosition::SlidePosition(const platform::ClipClass& cls, platform::ClipFactory& factory, int position)
    : ContentClip(cls, factory), position_(position) {
  rest(1, [] {});
  // Input stays blocked while the treatment animation runs, until the "a3" step releases it.
  onFrame(2, [this] { blockInput(); });
  rest("a3", [this] {
    releaseInput();
    // The holder is not the direct parent, since the positions sit inside box1, so the search
    // climbs until it meets the page.
    for (platform::DisplayObject* up = parent(); up; up = up->parent())
      if (auto* page = dynamic_cast<SlideHolderPage*>(up)) {
        page->CheckFun();
        return;
      }
  });
}

std::string SlidePosition::preparedSlide() const { return "slidepiece" + std::to_string(preparedIndex(position_)); }

// For position 2, k is 5: the child is slidepiece5, the item 37 and the taken flag
// SlidepieceTakeArr at 5.
void SlidePosition::fun1() {
  const int k = preparedIndex(position_);
  if (my().SlidepieceTakeArr.isTrue(k)) {
    object(preparedSlide()).visible = false;
    return;
  }
  releaseInput();
  if (!allTreated(my())) return;
  armPickup(preparedSlide(), {35 + position_, [this, k] { return my().SlidepieceTakeArr.isTrue(k); },
                              [this, k] { my().SlidepieceTakeArr.set(k, true); },
                              [this] {
                                PlayContext& a = context();
                                a.pieces.SlidepieceVis();
                                a.bar.subtakeInv(35 + position_);
                                const FlagArray& taken = a.my.SlidepieceTakeArr;
                                // Elements 4 to 6 belong to positions 1 to 3, so the panel stays
                                // open until the last slide is taken, in whatever order they go.
                                if (taken.isTrue(4) && taken.isTrue(5) && taken.isTrue(6)) {
                                  a.pieces.SlidepiecesTakeFun();
                                  a.panel.panel_close();
                                }
                              }});
}

SlideHolderPage::SlideHolderPage(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : ContentClip(cls, factory) {
  rest(1, [this] {
    for (int p = 1; p <= kPositions; ++p) positionClip(p).visible = my().SlidepieceHitArr.isTrue(p);
    armHolder();
    applyTreatments();
  });
}

// Casting to a reference throws std::bad_cast if the named child is not a SlidePosition, so the
// clips in box1 must be registered as that class.
SlidePosition& SlideHolderPage::positionClip(int p) {
  return dynamic_cast<SlidePosition&>(clip("box1.slidepiece" + std::to_string(p)));
}

// The holder takes pieces while a position is empty; positions fill 1, 2, 3 in order.
void SlideHolderPage::armHolder() {
  const FlagArray& filled = my().SlidepieceHitArr;
  if (filled.isTrue(1) && filled.isTrue(2) && filled.isTrue(3)) {
    disarm("box1");
    return;
  }
  arm("box1", [this] { placePiece(); });
}

void SlideHolderPage::placePiece() {
  if (!selected(34) || my().SlidepieceCount < 1) return;
  // The result is the position that was filled, or 0 when no piece was placed.
  const int p = context().pieces.placePiece(Counted::Slidepiece);
  if (p == 0) return;
  positionClip(p).visible = true;
  context().pieces.SlidepieceVis();
  // Arming again lets the third placement disarm the holder, and the call after it gives the newly
  // filled position its treatment slot.
  armHolder();
  applyTreatments();
}

// Treated positions go to "a3", whose step calls CheckFun, so a page reopened with all three
// treated offers its slides at once. Empty positions are passed over until a placement calls this
// again.
void SlideHolderPage::applyTreatments() {
  for (int p = 1; p <= kPositions; ++p) {
    if (slidePositionTreated(my(), p)) {
      positionClip(p).gotoAndStop("a3");
      continue;
    }
    if (!my().SlidepieceHitArr.isTrue(p)) continue;
    const std::string slot = "box1.slidepiece" + std::to_string(p);
    // The slot sets the treatment flag, not the end of the animation, so a page rebuilt in between
    // shows the position on "a3".
    armSlot(slot, {{slideTreatmentItem(p), [this, p] { return treatment(p).done.isUnset(my()); },
                    [this, p] { treatment(p).done.set(my()); },
                    [this, p] {
                      context().pieces.SlidepieceVis();
                      positionClip(p).gotoAndPlay("a2");
                    }}});
  }
  context().pieces.SlidepieceVis();
}

// Showing "a3" on a position already there changes nothing, so the positions' own "a3"
// steps, which ask for this check again, run once each.
void SlideHolderPage::CheckFun() {
  // After the first or second treatment this returns and the finished position simply waits on
  // "a3"; the third one gets past it and serves all positions together.
  if (!allTreated(my())) return;
  for (int p = 1; p <= kPositions; ++p) {
    SlidePosition& position = positionClip(p);
    position.gotoAndStop("a3");
    position.fun1();
  }
}

}  // namespace game
