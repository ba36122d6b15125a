#pragma once
#include "platform/display/clip.h"
#include "platform/time/virtual_clock.h"

namespace game {

// The loading screen: waits 5000 ms, then plays its 250 frames; shows a preloaded
// interstitial at frame 245 and hands over to the menu at frame 250.
class LoaderClip : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol1copy173_1";
  static constexpr platform::Millis kWaitMs = 5000;
  LoaderClip(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

}  // namespace game
