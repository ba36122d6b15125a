// The banner and the interstitial every 480 seconds of active play.
#include "game/ads/adverts_and_prompts.h"
#include "game/shell/main_timeline.h"
#include "platform/display/text_field.h"

namespace game {

using platform::AdvertEvent;
using platform::AdvertService;

AdvertsAndPrompts* advertsOf(MainTimeline& ads) { return dynamic_cast<AdvertsAndPrompts*>(&ads.adverts); }

void AdvertsAndPrompts::setUp(MainTimeline& ads) {
  const GameSettings& settings = ads.services.settings;
  if (p_.adverts.supported()) {
    p_.adverts.initialise(settings.bannerUnitId);
    p_.adverts.onEvent([this, &ads](const AdvertEvent& e) { onAdvertEvent(ads, e); });
  }
  if (p_.video.supported()) {
    p_.video.onEvent([this, &ads](const platform::VideoAdvertEvent& e) { handleInterstitialEvent(ads, e); });
    cur_app_id_ = settings.videoAppId;
    cur_video_zone_ = settings.videoZoneId;
    p_.video.configure(cur_app_id_, cur_video_zone_);
  }
  // Without a page to rate on the prompt would offer what cannot be done.
  if (p_.rating.supported() && !pages_.rating.empty()) {
    p_.rating.create({settings.storeId, "Rate This App", "If you like this app, please rate it!", "Rate Now",
                      "Ask Me Later", "Don't ask again", 0, 3, 0});
    // Its outcomes change nothing in the game.
  }
}

void AdvertsAndPrompts::initAds(MainTimeline& ads) {
  ads.f.timeCnt = kSecondsBetweenInterstitials;
  startAdvertTick(ads);
}

void AdvertsAndPrompts::startAdvertTick(MainTimeline& ads) {
  auto& clock = ads.runtime().clock();
  clock.cancel(ads.f.tInt);
  ads.f.tInt = clock.setInterval(1000, [this, &ads] { timerFun(ads); }, ads.watch());
}

void AdvertsAndPrompts::stopAdvertTick(MainTimeline& ads) {
  ads.runtime().clock().cancel(ads.f.tInt);
  ads.f.tInt = {};
}

void AdvertsAndPrompts::timerFun(MainTimeline& ads) {
  PlayFields& f = ads.f;
  // Without an interstitial to announce there is nothing to count down to.
  if (!p_.adverts.supported()) return;
  // Off the room views there is no overlay to count down on.
  if (!ads.playInFront() || f.gametimePause || f.gameStatus) return;
  platform::Clip* nMc = ads.findClip("nMc");
  if (!nMc || nMc->currentLabel() == "adv") return;
  f.timeCnt -= 1;
  if (f.timeCnt > 0) return;
  f.timeCnt = kSecondsBetweenInterstitials;
  nMc->gotoAndStop("adv");
  startAdvertTick(ads);
}

void AdvertsAndPrompts::preloadInterstitialAd(MainTimeline& ads) {
  if (!p_.adverts.supported()) return;
  // A refusal means one is already on its way: nothing to do.
  p_.adverts.loadInterstitial(ads.services.settings.interstitialUnitId, false);
}

void AdvertsAndPrompts::showPendingInterstitial(MainTimeline&) {
  if (p_.adverts.supported() && p_.adverts.interstitialReady()) p_.adverts.showInterstitial();
}

void AdvertsAndPrompts::showSmartBanner(MainTimeline& ads) {
  if (!p_.adverts.supported() || smartVis2_) return;
  smartVis1_ = true;
  destroyAd(ads);
  p_.adverts.showBanner(AdvertService::BannerSize::Smart);
}

void AdvertsAndPrompts::destroyAd(MainTimeline&) {
  if (!p_.adverts.supported()) return;
  smartVis2_ = false;
  p_.adverts.removeBanner();
}

void AdvertsAndPrompts::showAdBottomCenter(MainTimeline&) {
  if (!p_.adverts.supported() || smartVis1_) return;
  smartVis2_ = true;
  p_.adverts.showBanner(AdvertService::BannerSize::Standard);
}

void AdvertsAndPrompts::banner_new(MainTimeline& ads) {
  if (ads.f.gametimeStart) showSmartBanner(ads);
}

void AdvertsAndPrompts::setDiagnostic(MainTimeline& ads, const char* text) {
  if (auto* field = dynamic_cast<platform::TextField*>(platform::findByPath(ads, "ftxt"))) field->text = text;
}

void AdvertsAndPrompts::onAdvertEvent(MainTimeline& ads, const AdvertEvent& event) {
  switch (event.type) {
    case AdvertEvent::Type::FailedToReceive:
      smartVis1_ = false;
      if (event.interstitial && ads.currentLabel() == "loader") preloadInterstitialAd(ads);
      if (ads.f.gametimeStart) showAdBottomCenter(ads);
      setDiagnostic(ads, "Fail");
      break;
    case AdvertEvent::Type::Received:
      setDiagnostic(ads, "success");
      if (smartVis1_) smartVis2_ = false;
      break;
    case AdvertEvent::Type::ScreenPresented:
      // The card covers play as the background does, and holds it until its own close.
      ads.f.interstitialUp = true;
      ads.sound.stopAll();
      break;
    case AdvertEvent::Type::ScreenDismissed:
      ads.f.interstitialUp = false;
      preloadInterstitialAd(ads);
      ads.sound.soundFun_new();
      break;
    case AdvertEvent::Type::LeftApplication: break;
  }
}

}  // namespace game
