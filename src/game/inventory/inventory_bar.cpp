/*
 * Keeps the carried items and shows them on a scrolling strip. The list in ads_.f.array is the
 * truth, newest first, and an item's index there is its slot number; placeItems moves the clips to
 * match. A take goes in at once when the strip is at its start, and otherwise waits in pending_
 * until the strip has scrolled back. Input is locked from the take until a spin ends. Tapping an
 * item records it in anothermov, which coomonremo later uses to remove the item from the bar.
 */
#include "game/inventory/inventory_bar.h"

#include <algorithm>

#include "game/shell/main_timeline.h"
#include "platform/core/log.h"
#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

platform::Clip* InventoryBar::bar() { return ads_.findClip("pannals"); }
platform::Clip* InventoryBar::strip() { return ads_.findClip("pannals.content"); }

// Gives null for a number out of range, a missing strip or a clip of another type, so callers test
// the result.
ItemClip* InventoryBar::item(int number) {
  platform::Clip* s = strip();
  if (!s || number < 1 || number > kItems) return nullptr;
  return dynamic_cast<ItemClip*>(s->findClip("md" + std::to_string(number)));
}

platform::Clip* InventoryBar::slot(int position) {
  platform::Clip* s = strip();
  return s ? s->findClip("nn" + std::to_string(position)) : nullptr;
}

bool InventoryBar::stripMoving() {
  platform::Clip* s = strip();
  return s && ads_.runtime().tweens().anyRunningOn(*s);
}

// A take has two phases: waiting in pending_ while the strip returns, then spinning. Both must be
// checked, as neither shows the other.
bool InventoryBar::takeInProgress() {
  if (!pending_.empty()) return true;
  for (int n = 1; n <= kItems; ++n)
    if (ItemClip* clip = item(n); clip && ads_.runtime().tweens().anyRunningOn(*clip)) return true;
  return false;
}

// Gives the order the list will have once the waiting items are in. Each goes to the front, so 5
// then 9 waiting with 3 carried gives 9, 5, 3.
std::vector<int> InventoryBar::orderListWithPending() const {
  std::vector<int> list;
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) list.push_back(*it);
  list.insert(list.end(), ads_.f.array.begin(), ads_.f.array.end());
  return list;
}

void InventoryBar::insertFront(int oId) {
  auto& list = ads_.f.array;
  list.insert(list.begin(), oId);
  if (static_cast<int>(list.size()) > kSlots) {
    // The bar has no slot beyond the last; play never carries this many.
    platform::logWarning("inventory bar full: item " + std::to_string(list.back()) + " left the bar");
    // New items enter at the front, so the one cut off is the oldest.
    list.resize(kSlots);
  }
}

void InventoryBar::subtakeInv(int oId) {
  if (oId < 1 || oId > kItems) return;
  const auto& list = ads_.f.array;
  // An item already carried, or on its way in, is not taken twice.
  if (std::find(list.begin(), list.end(), oId) != list.end()) return;
  if (std::find(pending_.begin(), pending_.end(), oId) != pending_.end()) return;
  ads_.sound.playSound("object");
  ads_.DisabledFunc();
  platform::Clip* s = strip();
  // A non-empty pending_ means the strip is already on its way back. A second take then joins the
  // queue instead of starting another tween, and the one callback brings both in.
  if (s && (s->x != 0 || !pending_.empty())) {
    const bool alreadyGoingBack = !pending_.empty();
    pending_.push_back(oId);
    if (!alreadyGoingBack)
      tweenGoFun([this] {
        // The strip is back at its start: the waiting items go in and spin, one after another.
        auto waiting = std::move(pending_);
        // Emptied before the spins start, so that from here takeInProgress goes by the running
        // tweens alone.
        pending_.clear();
        for (int id : waiting) {
          insertFront(id);
          if (ItemClip* clip = item(id)) zoomfun1(*clip);
        }
      });
  } else {
    // Selection is cleared before the list shifts, while slot numbers still match the highlighted
    // items.
    RemFun();
    insertFront(oId);
    if (ItemClip* clip = item(oId)) zoomfun1(*clip);
  }
  // Reached on both paths, so a waiting item is saved for before the strip is back.
  ads_.save.writeAndFlush();
}

void InventoryBar::zoomfun1(ItemClip& clip) {
  ads_.DisabledFunc();
  platform::Clip* s = strip();
  if (!s) return;
  platform::DisplayObject& anim = s->object("anim");
  anim.visible = true;
  clip.scaleX = clip.scaleY = 0.3;
  // The item must be in the list by now: this puts it at slot 0 and moves the others one along,
  // and the glow is then placed on that slot.
  funloop();
  if (platform::Clip* first = slot(0)) {
    anim.x = first->x;
    anim.y = first->y;
  }
  ads_.runtime().tweens().to(clip, kSpinMs, {.scaleX = 1.0, .scaleY = 1.0, .rotation = clip.rotation + 360},
                             platform::ease::quadOut, [this, &clip] {
                               // The turn ends at 360 degrees or more; resetting it to 0 looks the
                               // same and keeps the angle from growing with each take.
                               clip.rotation = 0;
                               funloop1();
                             });
}

void InventoryBar::funloop1() {
  if (platform::Clip* s = strip()) s->object("anim").visible = false;
  ads_.EnabledFunc();
}

// Used when the list has changed: the slots return to frame 1, as a highlight would otherwise stay
// on a slot that now holds another item.
void InventoryBar::funloop() { placeItems(true); }

// Positions the clips but leaves the slot frames, and so any highlight, as they are.
void InventoryBar::layOut() { placeItems(false); }

void InventoryBar::placeItems(bool resetSlots) {
  const auto& list = ads_.f.array;
  for (size_t a = 0; a < list.size(); ++a) {
    ItemClip* clip = item(list[a]);
    platform::Clip* place = slot(static_cast<int>(a));
    // An entry without a clip or slot is skipped but still uses up its index, so later items keep
    // their places.
    if (!clip || !place) continue;
    clip->x = place->x;
    clip->y = place->y;
    if (resetSlots) place->gotoAndStop(1);
  }
}

void InventoryBar::clear() {
  ads_.f.array.clear();
  pending_.clear();
}

void InventoryBar::park(ItemClip& clip) {
  clip.x = kParkX;
  clip.y = kParkY;
}

void InventoryBar::pannalscontentclicks(ItemClip& tapped) {
  ads_.sound.playSound("Button");
  ads_.f.ans = tapped.id;
  anothermov = &tapped;
  const auto& list = ads_.f.array;
  auto highlightSlotsOf = [&](int id, int frame) {
    for (size_t a = 0; a < list.size(); ++a)
      if (list[a] == id)
        if (platform::Clip* place = slot(static_cast<int>(a))) place->gotoAndStop(frame);
  };
  // A tap on the selected item only deselects; a tap on another clears the old selection first, so
  // one item at most is selected.
  if (tapped.selected()) {
    tapped.gotoAndStop(1);
    highlightSlotsOf(tapped.id, 1);
    for (int n = 1; n <= ads_.f.total; ++n)
      if (ItemClip* clip = item(n)) clip->gotoAndStop(1);
  } else {
    RemFun();
    tapped.gotoAndStop(2);
    highlightSlotsOf(tapped.id, 2);
  }
  // Runs last because the hook may open a page, which undoes the selection just made. It may also
  // be unset.
  if (examination && examination(tapped)) tapped.gotoAndStop(1);
}

void InventoryBar::RemFun() {
  for (int n = 1; n <= ads_.f.total; ++n)
    if (ItemClip* clip = item(n)) clip->gotoAndStop(1);
  for (size_t a = 0; a < ads_.f.array.size(); ++a)
    if (platform::Clip* place = slot(static_cast<int>(a))) place->gotoAndStop(1);
}

void InventoryBar::coomonremo() {
  ads_.sound.playSound("Button");
  ads_.services.systemPointerVisible = true;
  ItemClip* used = anothermov.get();
  // The last tapped item may be gone, or none may have been tapped; the list is then left alone.
  if (!used) return;
  used->gotoAndStop(1);
  // Has to come before the erase: it resets as many slots as the list is long. With three items,
  // erasing first would leave slot 2 untouched.
  RemFun();
  std::erase(ads_.f.array, used->id);  // every entry of it, so no twin is left behind
  park(*used);
  // Closes the gap: items behind the removed one move up a slot.
  funloop();
}

void InventoryBar::inventrys() {
  for (int n = 1; n <= ads_.f.total; ++n) {
    ItemClip* clip = item(n);
    if (!clip) continue;
    // The tap handler, the list and the examination panel all identify an item by this id, so it
    // is set before the clip can be tapped.
    clip->id = n;
    platform::makeButton(*clip, PointerEventType::Down, "pannalscontentclicks",
                         [this, clip] { pannalscontentclicks(*clip); }, false);
  }
  ads_.panel.wireCloseButton();
}

void InventoryBar::allremovedfuns() {
  ads_.clock.stop();
  // The event and handler name must match those given in inventrys for the button to be found and
  // removed.
  for (int n = 1; n <= ads_.f.total; ++n)
    if (ItemClip* clip = item(n)) platform::unmakeButton(*clip, PointerEventType::Down, "pannalscontentclicks");
  ads_.object("mute_btn").off(PointerEventType::Down, "mutefun");
  ads_.object("Right_btn").off(PointerEventType::Down, "Right_btnFun");
  ads_.object("Left_btn").off(PointerEventType::Down, "Left_btnFun");
  ads_.object("Down_btn").off(PointerEventType::Down, "Down_btnFun");
}

void InventoryBar::tweenGoFun(std::function<void()> whenBack) {
  RemFun();
  platform::Clip* s = strip();
  if (!s) return;
  ads_.DisabledFunc();
  // A scroll still running would pull the strip's x against the way back.
  ads_.runtime().tweens().cancelAllOf(*s);
  ads_.runtime().tweens().to(*s, kScrollMs, {.x = 0.0, .y = 0.0}, platform::ease::quadInOut,
                             [this, whenBack = std::move(whenBack)] {
                               // A take keeps the lock until its spin has ended.
                               if (whenBack) whenBack();
                               else ads_.EnabledFunc();
                             });
}

void InventoryBar::scrollBy(double dx) {
  platform::Clip* s = strip();
  if (!s) return;
  ads_.DisabledFunc();
  // The target is counted from where the strip is now, so callers make sure it is at rest first.
  ads_.runtime().tweens().to(*s, kScrollMs, {.x = s->x + dx}, platform::ease::quadInOut,
                             [this] { ads_.EnabledFunc(); });
}

void InventoryBar::mov_up1Pressed() {
  RemFun();
  platform::Clip* s = strip();
  if (!s || stripMoving()) return;  // a press while the strip moves would leave it between stops
  // The limit is tested before the move, so the strip may come to rest up to one step beyond it.
  if (s->x >= kScrollLimit) scrollBy(-kScrollStep);
}

void InventoryBar::mov_dwnPressed() {
  RemFun();
  platform::Clip* s = strip();
  if (!s || stripMoving()) return;
  // At least one full step must lie behind the strip: from exactly -kScrollStep it returns to 0,
  // and never past it.
  if (s->x <= -kScrollStep) scrollBy(kScrollStep);
}

}  // namespace game
