// What the game does when the app is activated, sent to the background, or gets a key.
#include "game/shell/ads.h"

namespace game {

namespace {

// The advert countdown overlay when it stands at its running label, else null.
platform::Clip* runningCountdown(Ads& ads) {
  platform::Clip* nMc = ads.findClip("nMc");
  return nMc && nMc->currentLabel() == "adv" ? nMc : nullptr;
}

}  // namespace

void Ads::onResume() {
  if (platform::Clip* nMc = runningCountdown(*this); nMc && f.adStatus) {
    f.adStatus = false;
    if (platform::Clip* ins = nMc->findClip("ins")) ins->play();
  }
  f.timedeactive = false;
  sound.soundFun_new();
}

void Ads::handleActivate() { services.lifecycle.setKeepAwake(true); }

void Ads::handleDeactivate() {
  sound.stopAll();
  if (platform::Clip* nMc = runningCountdown(*this)) {
    platform::Clip* ins = nMc->findClip("ins");
    if (ins && ins->currentFrame() >= 2 && ins->currentFrame() <= 88) {
      f.adStatus = true;
      ins->stop();
    }
  }
  if (f.gametimeStart) f.timedeactive = true;
  if (f.once) save.saveFun();
}

void Ads::handleKeys(platform::KeyEvent&) { save.saveFun(); }

}  // namespace game
