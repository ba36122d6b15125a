// What the game does when the app is activated, sent to the background, or gets a key.
#include "game/shell/main_timeline.h"

namespace game {

namespace {

// The advert countdown overlay when it stands at its running label, else null.
platform::Clip* runningCountdown(MainTimeline& ads) {
  platform::Clip* nMc = ads.findClip("nMc");
  return nMc && nMc->currentLabel() == "adv" ? nMc : nullptr;
}

}  // namespace

void MainTimeline::onResume() {
  if (platform::Clip* nMc = runningCountdown(*this); nMc && f.adStatus) {
    f.adStatus = false;
    if (platform::Clip* ins = nMc->findClip("ins")) ins->play();
  }
  f.timedeactive = false;
  sound.soundFun_new();
}

void MainTimeline::handleActivate() { services.lifecycle.setKeepAwake(true); }

void MainTimeline::handleDeactivate() {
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

void MainTimeline::handleKeys(platform::KeyEvent&) { save.saveFun(); }

}  // namespace game
