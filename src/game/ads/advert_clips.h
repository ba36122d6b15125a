#pragma once
#include "platform/display/clip.h"

namespace game {

// The clips of the advert part: the count-down overlay and its count-down, the no-network
// notice, the walkthrough dialog and the network check placed on the room views.
void registerAdvertClasses(platform::ClipFactory& factory);

// The overlay `nMc`: idle at frame 1, "adv" while its count-down plays, "ends" after. It
// never takes a tap.
class CountdownOverlay : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol70copy6_4";
  CountdownOverlay(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

// The count-down `ins`: 3, 2, 1, then the preloaded interstitial at frame 94; at frame 100
// it hands the overlay on to "ends".
class Countdown : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol2copy4_9";
  static constexpr int kShowFrame = 94, kEndFrame = 100;
  Countdown(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

// `popUp`: its only button closes the app.
class NoNetworkNotice : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol1copy41_10";
  NoNetworkNotice(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

// `watch_vid`: accept or decline the walkthrough, or ask for a hint instead.
class WalkthroughDialog : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol2copy16_275";
  WalkthroughDialog(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

// Asks for a network check whenever it appears, i.e. at every change of room view.
class NetworkCheckClip : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol6copy3_283";
  NetworkCheckClip(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

}  // namespace game
