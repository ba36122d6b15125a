/*
 * Runs the loading screen from three frame scripts: wait, show the advert, go to the menu.
 */
#include "game/shell/loader_clip.h"

#include "game/shell/main_timeline.h"

namespace game {

LoaderClip::LoaderClip(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  addFrameScript(1, [this] {
    stop();
    MainTimeline& ads = mainTimelineOf(*this);
    ads.adverts.preloadInterstitialAd(ads);
    // Resumes at frame 2 because frame 1's script would stop the clip and begin the wait again.
    ads.runtime().clock().setTimeout(kWaitMs, [this] { gotoAndPlay(2); }, watch());
  });
  addFrameScript(245, [this] {
    MainTimeline& ads = mainTimelineOf(*this);
    ads.adverts.showPendingInterstitial(ads);
  });
  addFrameScript(250, [this] {
    stop();
    mainTimelineOf(*this).gotoAndStop("playpage");
  });
}

}  // namespace game
