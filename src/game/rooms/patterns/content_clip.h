#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/inventory/items.h"
#include "game/rooms/patterns/flag_ref.h"
#include "platform/display/clip.h"
#include "platform/time/virtual_clock.h"
#include "platform/tween/tweener.h"

namespace game {

class PlayContext;
struct MyVar;
class HotspotClip;

// One use an item slot accepts: the item, whether the place still takes it (its use flag is
// unset, and whatever else it asks), what the use records, and the reaction that follows.
struct SlotUse {
  int item = 0;
  std::function<bool()> ready;
  std::function<void()> use;
  std::function<void()> react;
};

// A stage that one item use moves on: `used` records that it happened, `after` is the stage
// it leads to, `react` what the use sets off (an animation into `after`, a fade…).
struct OneUseStage {
  std::string slot;
  int item = 0;
  FlagRef used;
  std::string after;
  std::function<void()> react;
  std::string overlay = "";
};

// A loose object to take: whether it is gone already, what taking it records, and how the
// item reaches the bar (by default a plain take of `item`).
struct Pickup {
  int item = 0;
  std::function<bool()> taken;
  std::function<void()> take;
  std::function<void()> give = {};
};

// The base of every clip that carries room or page content: containers, hotspots, close-up
// contents and examination pages. It holds the few moves every pattern is made of, so a room
// or page says only what is particular to it.
class ContentClip : public platform::Clip {
 public:
  ContentClip(const platform::ClipClass& cls, platform::ClipFactory& factory);

  // All of the game this content reaches; my() is the short way to its flags.
  PlayContext& context();
  MyVar& my();

 protected:
  // A resting frame: it stops its timeline first, then runs `script` (stage restore).
  void rest(int frame, std::function<void()> script);
  void rest(const std::string& label, std::function<void()> script);
  // Runs `script` when the playhead enters `frame`, after what is already there for it.
  void onFrame(int frame, std::function<void()> script);
  // An animated stretch: input is blocked on `first` and released on `release`.
  void stretch(int first, int release);

  // Arming: hand cursor, out of the focus order, click handler (attached at most once).
  void arm(const std::string& child, std::function<void()> onTap);
  void disarm(const std::string& child);
  // Item N counts as selected while its bar clip md<N> shows frame 2.
  bool selected(int item);

  void blockInput();
  void releaseInput();
  // A one-shot delay and a tween that die with this clip.
  void after(platform::Millis ms, std::function<void()> step);
  void tweenTo(const std::string& child, platform::Millis ms, const platform::TweenTo& end,
               std::function<void()> done = {}, platform::Easing easing = platform::ease::linear);
  void fadeIn(const std::string& child, platform::Millis ms, std::function<void()> done = {});

  // Item slot: arms `slot`; a tap with one of the uses' items selected while it is ready
  // blocks input, deselects, records the use, consumes the item, disarms and reacts. Anything
  // else does nothing and keeps the selection. `overlay`, when named, starts hidden (alpha 0).
  void armSlot(const std::string& slot, std::vector<SlotUse> uses, const std::string& overlay = "",
               bool disarmAfterUse = true);
  // A resting stage with one item use: once `used` is set it goes straight on to `after`
  // (stage restore); otherwise its slot offers the use, which sets `used` and reacts.
  void armSlotOrMoveOn(const OneUseStage& stage);
  // Pickup: hidden when taken, else armed; a tap records it, hides it, refreshes the room
  // look of the hotspot and gives the item.
  void armPickup(const std::string& child, Pickup pickup);
  // Ends a reaction on `stage`: whatever that stage's script did, input is released unless
  // the clip now plays a stretch (which releases it itself). A record written half-way can
  // make a stage skip ahead; the lock must never be left on.
  void settleOn(const std::string& stage);

  // The look of item N in the bar: its child `bb` on `frame`.
  void setLook(int item, int frame);

  // The hotspot this content is placed in (its parent), when it is one.
  HotspotClip* hotspot();
  // Self-closing close-up: the room arrows come back while the after-stage stays on screen.
  void closeItself(int closeUp, bool clearTopCount);
  void handArrowsBack();

 private:
  std::map<int, std::vector<std::function<void()>>> frameSteps_;
};

}  // namespace game
