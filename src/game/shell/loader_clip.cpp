/*
 * Drives the loading screen with frame scripts that request an advert, show it near the end and
 * then move the main timeline to the menu.
 */
#include "game/shell/loader_clip.h"

#include "game/shell/ads.h"

namespace game {

LoaderClip::LoaderClip(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  addFrameScript(1, [this] {
    stop();
    Ads& ads = adsOf(*this);
    ads.adverts.preloadInterstitialAd(ads);
    // The request above goes out before this wait, so the advert has the wait and the frames up to
    // 245 to arrive.
    ads.runtime().clock().setTimeout(kWaitMs, [this] { gotoAndPlay(2); }, watch());
  });
  addFrameScript(245, [this] {
    Ads& ads = adsOf(*this);
    ads.adverts.showPendingInterstitial(ads);
  });
  addFrameScript(250, [this] {
    stop();
    adsOf(*this).gotoAndStop("playpage");
  });
}

}  // namespace game
