/*
 * Runs the panel with the music and effects switches. entry() wires the buttons and sets both
 * switches from the live flags in ads.f, with frame 2 for off. Each switch changes its flag first,
 * then the sound or the picture, and last has the sound object remember both flags.
 */
#include "game/shell/sound_options_panel.h"

#include "game/shell/main_timeline.h"
#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

SoundOptionsPanel::SoundOptionsPanel(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  addFrameScript(1, [this] { entry(); });
}

void SoundOptionsPanel::entry() {
  stop();
  MainTimeline& ads = mainTimelineOf(*this);
  platform::makeButton(object("bg_snd"), PointerEventType::Click, "music", [this] { musicSwitch(); });
  platform::makeButton(object("e_snd"), PointerEventType::Click, "effects", [this] { effectsSwitch(); });
  platform::makeButton(object("cls"), PointerEventType::Click, "close", [this] { closePanel(); });
  clip("bg_snd").gotoAndStop(ads.f.bg_mut ? 2 : 1);
  clip("e_snd").gotoAndStop(ads.f.ef_mut ? 2 : 1);
  ads.wireRateButton(object("rateBtn"));
}

void SoundOptionsPanel::musicSwitch() {
  MainTimeline& ads = mainTimelineOf(*this);
  if (!ads.f.bg_mut) {
    ads.f.bg_mut = true;
    ads.sound.stopAll();
    clip("bg_snd").gotoAndStop(2);
  } else {
    ads.f.bg_mut = false;
    ads.sound.BgonFun();
  }
  ads.sound.rememberSwitches();
}

void SoundOptionsPanel::effectsSwitch() {
  MainTimeline& ads = mainTimelineOf(*this);
  ads.f.ef_mut = !ads.f.ef_mut;
  clip("e_snd").gotoAndStop(ads.f.ef_mut ? 2 : 1);
  ads.sound.rememberSwitches();
}

void SoundOptionsPanel::switchBoth() {
  MainTimeline& ads = mainTimelineOf(*this);
  // The pair goes on only when both are off; a mixed pair goes off. With music off and effects on,
  // `off` is true, so only effectsSwitch() runs.
  const bool off = !(ads.f.bg_mut && ads.f.ef_mut);
  if (ads.f.bg_mut != off) musicSwitch();
  if (ads.f.ef_mut != off) effectsSwitch();
}

void SoundOptionsPanel::closePanel() {
  MainTimeline& ads = mainTimelineOf(*this);
  ads.DisabledFunc();
  clip("cls").gotoAndStop(2);
  // Both flags are cleared as the 800 ms slide begins, not when it ends; only mutTween() waits for
  // the panel to be away.
  ads.f.mutStart = false;
  ads.f.gametimePause = false;
  // The close button keeps its pressed look while the panel is away.
  ads.runtime().tweens().to(*this, 800, {.x = 0.0, .y = -850.0}, platform::ease::quadIn,
                            [this] { mainTimelineOf(*this).sound.mutTween(); });
}

}  // namespace game
