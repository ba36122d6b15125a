/*
 * Connects the advert clips on the timeline to the game's services. Registration ties each class
 * to its class name, and each constructor attaches scripts that run when the clip reaches a given
 * frame. Those scripts find the main timeline from the clip itself and pass the work on to its
 * advert hooks or lifecycle, so the clips keep no state of their own.
 */
#include "game/ads/advert_clips.h"

#include "game/ads/adverts_and_prompts.h"
#include "game/ads/hints/hint_card.h"
#include "game/shell/main_timeline.h"
#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

void registerAdvertClasses(platform::ClipFactory& factory) {
  factory.registerType<CountdownOverlay>(CountdownOverlay::kClassName);
  factory.registerType<Countdown>(Countdown::kClassName);
  factory.registerType<NoNetworkNotice>(NoNetworkNotice::kClassName);
  factory.registerType<WalkthroughDialog>(WalkthroughDialog::kClassName);
  factory.registerType<NetworkCheckClip>(NetworkCheckClip::kClassName);
  factory.registerType<HintCard>(HintCard::kClassName);
}

CountdownOverlay::CountdownOverlay(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  // Both flags are needed: the first covers the overlay itself, the second whatever is placed
  // inside it.
  addFrameScript(1, [this] {
    stop();
    mouseEnabled = false;
    mouseChildren = false;
  });
}

Countdown::Countdown(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  play();
  // The call goes through the hook interface, so the count-down simply plays on when the advert
  // services are absent or no interstitial is ready.
  addFrameScript(kShowFrame, [this] {
    MainTimeline& ads = mainTimelineOf(*this);
    ads.adverts.showPendingInterstitial(ads);
  });
  addFrameScript(kEndFrame, [this] {
    stop();
    // Leaving "adv" matters beyond the picture: timerFun does not count while the overlay carries
    // that label, so the next 480 seconds start to run down only after this.
    if (platform::Clip* overlay = parent() ? parent()->asClip() : nullptr) overlay->gotoAndStop("ends");
  });
}

NoNetworkNotice::NoNetworkNotice(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  addFrameScript(1, [this] {
    // Closing goes the way every close goes, so the game is saved first.
    platform::makeButton(object("okBtn"), PointerEventType::Click, "close",
                         [this] { mainTimelineOf(*this).services.lifecycle.close(); });
  });
}

WalkthroughDialog::WalkthroughDialog(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  addFrameScript(1, [this] {
    // The answer's flag is set before playVideo is called, so it is already in place when that
    // runs. With the plain hooks advertsOf gives null, and only the flag changes.
    auto press = [this](bool accept) {
      MainTimeline& ads = mainTimelineOf(*this);
      (accept ? ads.my.yes_Clicked : ads.my.no_Clicked) = true;
      if (AdvertsAndPrompts* adverts = advertsOf(ads)) adverts->playVideo(ads);
    };
    // Each handler keeps its own copy of press, because the local one is gone by the time a button
    // is clicked.
    platform::makeButton(object("vid_Btn"), PointerEventType::Click, "accept", [press] { press(true); });
    platform::makeButton(object("vidNo_Btn"), PointerEventType::Click, "decline", [press] { press(false); });
    // Asking for a hint sets neither answer flag.
    platform::makeButton(object("hint_Btn"), PointerEventType::Click, "hint", [this] {
      MainTimeline& ads = mainTimelineOf(*this);
      if (AdvertsAndPrompts* adverts = advertsOf(ads)) adverts->giveHint(ads);
    });
  });
}

NetworkCheckClip::NetworkCheckClip(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  addFrameScript(1, [this] {
    MainTimeline& ads = mainTimelineOf(*this);
    ads.adverts.isConnectionOn(ads);
  });
}

}  // namespace game
