/*
 * Hands synthesised samples to the page's JavaScript sound functions and passes requests on to
 * them. Until start() succeeds a looping request waits in music_, a later one replacing it, and a
 * request with no loops is dropped.
 */
#include "platform/web/web_sound.h"

#include <emscripten.h>

#include "platform/core/log.h"
#include "sounds.h"

extern "C" {
int qb_sound_start();
void qb_sound_add(const char* name, const float* samples, int count, int rate);
void qb_sound_play(const char* name, int loops, int startMs);
void qb_sound_stop_all();
void qb_sound_hidden(int hidden);
}

namespace platform {

void WebSound::prepare() {
  if (prepared_) return;
  prepared_ = true;
  for (const soundgen::Sound& s : soundgen::makeAll())
    qb_sound_add(s.name.c_str(), s.samples.data(), static_cast<int>(s.samples.size()), soundgen::kRate);
}

bool WebSound::start() {
  if (started_) return qb_sound_start() != 0;
  if (!qb_sound_start()) {
    logWarning("no sound: this browser has no Web Audio");
    return false;
  }
  started_ = true;
  // Must come before the waiting music is played, since that is asked for by name. It does nothing
  // if the page has already called it.
  prepare();
  if (music_) qb_sound_play(music_->name.c_str(), music_->loops, music_->startMs);
  music_.reset();
  return true;
}

void WebSound::play(const std::string& name, int loops, int startMs) {
  if (started_) {
    qb_sound_play(name.c_str(), loops, startMs);
  } else if (loops > 0) {
    music_ = Pending{name, loops, startMs};
  }
}

void WebSound::setHidden(bool hidden) { qb_sound_hidden(hidden ? 1 : 0); }

void WebSound::stopAll() {
  // Without this, music stopped before the first gesture would still begin at start().
  music_.reset();
  if (started_) qb_sound_stop_all();
}

}  // namespace platform
