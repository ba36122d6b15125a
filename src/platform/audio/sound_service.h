#pragma once
#include <string>
#include <vector>

namespace platform {

// Library sounds by name: played once or looped from a position; stop all.
class SoundService {
 public:
  virtual ~SoundService() = default;
  // loops: how many times to repeat after the first play (0 = once); startMs: where to begin.
  virtual void play(const std::string& name, int loops = 0, int startMs = 0) = 0;
  virtual void stopAll() = 0;
};

// Plays nothing and remembers what it was asked, for tests and the headless driver.
class SilentSound : public SoundService {
 public:
  struct Call {
    std::string name;  // "" for stopAll
    int loops;
    int startMs;
  };
  void play(const std::string& name, int loops, int startMs) override {
    calls.push_back({name, loops, startMs});
    playing.push_back(name);
  }
  void stopAll() override {
    calls.push_back({"", 0, 0});
    playing.clear();
  }
  bool isPlaying(const std::string& name) const {
    for (const auto& p : playing)
      if (p == name) return true;
    return false;
  }
  std::vector<Call> calls;
  std::vector<std::string> playing;  // started since the last stopAll (effects never end here)
};

}  // namespace platform
