/*
 * Makes the clip a button on its first frame; a press finds the main timeline and passes to its
 * adverts object, which opens the page.
 */
#include "game/ads/privacy_button.h"

#include "game/shell/main_timeline.h"
#include "platform/display/button.h"

namespace game {

PrivacyButton::PrivacyButton(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  addFrameScript(1, [this] {
    platform::makeButton(*this, platform::PointerEventType::Down, "privacy", [this] {
      MainTimeline& ads = mainTimelineOf(*this);
      ads.adverts.privacyButtonPressed(ads);
    });
  });
}

}  // namespace game
