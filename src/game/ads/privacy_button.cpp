#include "game/ads/privacy_button.h"

#include "game/shell/ads.h"

namespace game {

PrivacyButton::PrivacyButton(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  addFrameScript(1, [this] {
    buttonMode = true;
    tabEnabled = false;
    on(platform::PointerEventType::Down, "privacy", [this](platform::PointerEvent&) {
      Ads& ads = adsOf(*this);
      ads.adverts.privacyButtonPressed(ads);
    });
  });
}

}  // namespace game
