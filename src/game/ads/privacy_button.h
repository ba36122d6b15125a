#pragma once
#include "platform/display/clip.h"

namespace game {

// The privacy-policy button on the menu; the clip is itself the button.
class PrivacyButton : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol1copy46_18";
  PrivacyButton(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

}  // namespace game
