#pragma once
#include <map>
#include <string>

#include "platform/audio/sound_service.h"

#include <SDL_mixer.h>

namespace platform {

// SDL2_mixer backend: WAV files named after the sounds in one folder, loaded on first use.
// A sound played for ever is the music: it streams from its file rather than sitting
// decoded in memory, and only one plays at a time.
class MixerSound : public SoundService {
 public:
  explicit MixerSound(std::string folder);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  bool open();  // opens the audio device; false leaves the game silent
  void play(const std::string& name, int loops, int startMs) override;
  void stopAll() override;

 private:
  static constexpr int kForever = 1000000;  // loop counts from here on mean for ever
  Mix_Chunk* chunk(const std::string& name);
  void playMusic(const std::string& name, int startMs);
  std::string folder_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Chunk> tails_;
  Mix_Music* music_ = nullptr;
  std::string musicName_;
};

}  // namespace platform
