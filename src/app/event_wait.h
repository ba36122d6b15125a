#pragma once
#include <SDL_events.h>

struct SDL_Window;

namespace app {

// Waits for window input, a network change or the next deadline. On an X display that is
// one poll() over the display connection and the network socket; elsewhere SDL waits, and
// waking at least every few seconds lets the socket be read.
class EventWait {
 public:
  static constexpr int kLongestSleepWithoutDisplayFd = 3000;

  // `networkFd` is -1 when no network socket is watched.
  EventWait(SDL_Window* window, int networkFd);

  // True with an event in `event`; false when the time ran out or only the network changed.
  // A negative timeout waits for ever.
  bool wait(SDL_Event& event, int timeoutMs);

 private:
  int networkFd_;
  int displayFd_ = -1;
};

}  // namespace app
