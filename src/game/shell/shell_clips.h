#pragma once
#include "platform/display/clip.h"

namespace game {

// A wrapper around the plain button `aa` whose only job is to keep that button out of the
// keyboard focus order.
class FocusFreeButton : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol1copy4_130";
  FocusFreeButton(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

// An overlay drawn over a screen that takes no pointer input, itself or in its children, so
// touches reach whatever lies beneath it.
class PassThroughOverlay : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol281_51";
  PassThroughOverlay(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

}  // namespace game
