#pragma once
#include <optional>
#include <string>

#include "platform/audio/sound_service.h"

namespace platform {

// Web Audio backend. Browsers let a page make sound only in a gesture, so nothing plays
// before start(); the music asked for until then begins at start(). The library sounds
// are synthesised here, as the desktop build does at build time, so none is downloaded.
class WebSound : public SoundService {
 public:
  // Synthesises the sounds; the page calls it once it is idle after its first frame, so
  // that the first tap does not wait for it.
  void prepare();
  // Call from inside every gesture the browser accepts (a press's release, a click, a
  // key): the first makes the audio context, later ones retry one the browser held back.
  // False when the browser has no Web Audio.
  bool start();
  // A hidden page makes no sound.
  void setHidden(bool hidden);
  void play(const std::string& name, int loops, int startMs) override;
  void stopAll() override;

 private:
  struct Pending {
    std::string name;
    int loops, startMs;
  };
  bool prepared_ = false;
  bool started_ = false;
  std::optional<Pending> music_;  // the looping sound asked for before start()
};

}  // namespace platform
