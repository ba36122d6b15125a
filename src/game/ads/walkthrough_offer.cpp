// The walkthrough offer, the rate buttons and the privacy-policy button.
#include "game/ads/adverts_and_prompts.h"
#include "game/shell/main_timeline.h"

namespace game {

using platform::VideoAdvertEvent;

void AdvertsAndPrompts::walk_fun(MainTimeline& ads) {
  ads.my.Hint_clicked = true;
  ads.sound.stopAll();
  ads.object("watch_vid").visible = true;
}

void AdvertsAndPrompts::closeOffer(MainTimeline& ads) {
  // A video still loading is for an offer that is over: the player is not to see it.
  p_.video.cancelRequest();
  ads.my.no_Clicked = false;
  if (auto* dialog = platform::findByPath(ads, "watch_vid")) dialog->visible = false;
  hideHintCard(ads);
  ads.my.Hint_clicked = false;
  ads.my.yes_Clicked = false;
}

void AdvertsAndPrompts::playVideo(MainTimeline& ads) {
  MyVar& my = ads.my;
  if (my.yes_Clicked) {
    my.yes_Clicked = false;
    if (p_.video.supported() && !my.screenDismiss) {
      p_.video.request(cur_video_zone_);  // the dialog stays until the service answers
    } else {
      // Without a video service (adverts switched off) the walkthrough opens at once, as
      // when no advert can be had: a Watch button that does nothing would strand the player.
      closeOffer(ads);
      p_.browser.open(pages_.walkthrough);
    }
  }
  if (my.no_Clicked) {
    closeOffer(ads);
    ads.sound.soundFun_new();
  }
}

void AdvertsAndPrompts::hideOffer(MainTimeline& ads) {
  const bool wasOpen = ads.my.Hint_clicked;
  closeOffer(ads);
  // Walking away from an open offer declines it, or the clock would stay held for good.
  if (wasOpen) ads.sound.soundFun_new();
}

void AdvertsAndPrompts::handleInterstitialEvent(MainTimeline& ads, const VideoAdvertEvent& event) {
  if (event.advert) {
    zoneStr_ = event.advert->zoneId;
    if (zoneStr_ == cur_video_zone_) interstitialVideoAd_ = event.advert;
  } else if (event.zoneId) {
    zoneStr_ = *event.zoneId;
  }
  switch (event.type) {
    case VideoAdvertEvent::Type::Filled:
      if (interstitialVideoAd_) p_.video.show(*interstitialVideoAd_);
      break;
    case VideoAdvertEvent::Type::NotFilled:
      if (ads.my.Hint_clicked) closeOffer(ads);
      p_.browser.open(pages_.walkthrough);
      break;
    case VideoAdvertEvent::Type::Opened:
      ads.f.videoUp = true;
      ads.sound.stopAll();
      break;
    case VideoAdvertEvent::Type::Closed:
      ads.f.videoUp = false;
      if (!ads.my.screenDismiss) {
        ads.my.screenDismiss = true;
        closeOffer(ads);
        p_.browser.open(pages_.walkthrough);
      }
      // Settled first, so the music restarts only with nothing left in front.
      ads.sound.soundFun_new();
      break;
    default: break;
  }
}

void AdvertsAndPrompts::menuShown(MainTimeline&) {
  // The prompt counts one launch per run, once the player can see the menu.
  if (launchTold_ || !p_.rating.supported()) return;
  launchTold_ = true;
  p_.rating.appLaunched();
}

void AdvertsAndPrompts::rateButtonPressed(MainTimeline&) { p_.rating.showRatingsPageNow(); }

void AdvertsAndPrompts::privacyButtonPressed(MainTimeline&) { p_.browser.open(pages_.privacy); }

}  // namespace game
