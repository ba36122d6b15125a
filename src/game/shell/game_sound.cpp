/*
 * Plays effects and music subject to the player's switches, and slides in the sound options panel.
 * The switches live in the play fields and are copied to and from the preferences.
 */
#include "game/shell/game_sound.h"

#include "game/shell/main_timeline.h"

namespace game {

void GameSound::playSound(const std::string& name) {
  if (!ads_.f.ef_mut) ads_.services.sound.play(name, 0, 0);
}

// Doesn't look at bg_mut; soundFun_new checks it before coming here.
void GameSound::startMusic() { ads_.services.sound.play("bgSound", kLoopForever, 0); }

void GameSound::soundFun_new() {
  if (!ads_.playInFront() || ads_.f.bg_mut) return;
  stopAll();
  startMusic();
}

void GameSound::BgonFun() {
  startMusic();
  ads_.clip("mute_bg.bg_snd").gotoAndStop(1);
}

void GameSound::stopAll() { ads_.services.sound.stopAll(); }

void GameSound::restoreSwitches() {
  ads_.f.bg_mut = ads_.prefs.musicOff();
  ads_.f.ef_mut = ads_.prefs.effectsOff();
}

void GameSound::rememberSwitches() { ads_.prefs.setSoundSwitches(ads_.f.bg_mut, ads_.f.ef_mut); }

void GameSound::mutefun() {
  PlayFields& f = ads_.f;
  if (f.mutStart) return;
  // Set before the 200 ms slide, so a second call does nothing. Input stays locked until mutTween
  // runs.
  f.mutStart = true;
  f.gametimePause = true;
  ads_.DisabledFunc();
  ads_.adverts.destroyAd(ads_);
  ads_.runtime().tweens().to(ads_.object("mute_bg"), 200, {.x = 0.0, .y = 0.0}, platform::ease::quadOut,
                             [this] { mutTween(); });
}

void GameSound::mutTween() { ads_.EnabledFunc(); }

}  // namespace game
