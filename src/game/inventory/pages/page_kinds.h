#pragma once
#include <functional>

#include "game/rooms/patterns/content_clip.h"
#include "game/rooms/patterns/flag_ref.h"
#include "platform/time/virtual_clock.h"

namespace game {

// Pages of the kind "use, then take": an item applied at `box1` fades the overlay `ncNew`
// in, then "a2" offers the reward; taking it withdraws the examined item.
struct UseThenTakeSpec {
  const char* pageClass;
  int examined;
  int accepts;
  FlagRef used;
  platform::Millis fadeInMs;
  platform::Millis fadeOutMs;  // 0: the overlay stays
  const char* reward;
  int rewardItem;
  FlagRef taken;
};

// Pages of the kind "open, then take": a door needs no item; the open stage offers the
// reward. Animated pages play "a2" (input held from frame 2 to 9) and rest on "a3".
struct OpenThenTakeSpec {
  const char* pageClass;
  int examined;
  const char* door;
  FlagRef opened;
  bool animated;
  const char* reward;  // nullptr: nothing to take
  int rewardItem;
  FlagRef taken;
  std::function<void(PlayContext&)> give;    // how the reward reaches the bar; empty: a plain take
  std::function<void(PlayContext&)> onOpen;  // what the open stage records besides the look
};

class UseThenTakePage : public ContentClip {
 public:
  UseThenTakePage(const platform::ClipClass& cls, platform::ClipFactory& factory, const UseThenTakeSpec& spec);

 private:
  void offerReward();
  const UseThenTakeSpec& spec_;
};

class OpenThenTakePage : public ContentClip {
 public:
  OpenThenTakePage(const platform::ClipClass& cls, platform::ClipFactory& factory, const OpenThenTakeSpec& spec);

 private:
  void openStage();
  const OpenThenTakeSpec& spec_;
};

// Takes the reward of a page: the examined item has served and leaves the bar, the reward
// comes in and the panel closes half a second later.
void handOverReward(PlayContext& play, int examined, int rewardItem, const std::function<void(PlayContext&)>& give = {});

}  // namespace game
