/*
 * Plays named WAV files through SDL_mixer by two paths: loop counts from kForever up go to the
 * single music stream, the rest to one of 16 channels from cached chunks. open must succeed first,
 * since play and stopAll do nothing until then. The destructor halts playback before it frees the
 * samples being played, and closes the device last.
 */
#include "platform/audio/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/log.h"

namespace platform {

MixerSound::MixerSound(std::string folder) : folder_(std::move(folder)) {}

MixerSound::~MixerSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    logWarning(std::string("no sound: ") + Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

Mix_Chunk* MixerSound::chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV((folder_ + "/" + name + ".wav").c_str());
  if (!c) logWarning("no sound named " + name + ": " + Mix_GetError());
  // A failed load is stored as null too, so it warns once and is not tried again.
  chunks_[name] = c;
  return c;
}

void MixerSound::playMusic(const std::string& name, int startMs) {
  // The same name again reuses the loaded file and only restarts it at startMs.
  if (name != musicName_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS((folder_ + "/" + name + ".wav").c_str());
    musicName_ = name;
    if (!music_) logWarning("no sound named " + name + ": " + Mix_GetError());
  }
  if (music_ && Mix_FadeInMusicPos(music_, -1, 0, startMs / 1000.0) != 0)
    logWarning("cannot play " + name + ": " + Mix_GetError());
}

void MixerSound::play(const std::string& name, int loops, int startMs) {
  if (!open_) return;
  if (loops >= kForever) {
    playMusic(name, startMs);
    return;
  }
  Mix_Chunk* c = chunk(name);
  if (!c) return;
  if (startMs > 0) {
    // Start part-way: play a chunk that shares the tail of the samples.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const Uint32 bytesPerMs = static_cast<Uint32>(freq) * static_cast<Uint32>(channels) * 2 / 1000;
    // At 22050 Hz in stereo, 500 ms gives 88 * 500 = 44000 bytes. The mask keeps the cut on a
    // whole four-byte stereo frame, and the min stops it at the end of the sound.
    const Uint32 offset = std::min<Uint32>(c->alen, bytesPerMs * static_cast<Uint32>(startMs)) & ~3u;
    Mix_Chunk& tail = tails_[name];  // shares the samples of the whole sound
    tail = *c;
    // Marks the samples as not owned by the tail; the entry in chunks_ frees them.
    tail.allocated = 0;
    tail.abuf += offset;
    tail.alen -= offset;
    Mix_PlayChannel(-1, &tail, loops);
    return;
  }
  // SDL_mixer counts loops as extra plays, as we do.
  Mix_PlayChannel(-1, c, loops);
}

void MixerSound::stopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

}  // namespace platform
