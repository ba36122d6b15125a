/*
 * Sleeps in one of three ways, chosen by which descriptors it has: SDL's own wait without a
 * network socket, SDL's wait cut short without an X connection, else poll() on both.
 */
#include "app/event_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>

namespace app {

EventWait::EventWait(SDL_Window* window, int networkFd) : networkFd_(networkFd) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    displayFd_ = ConnectionNumber(info.info.x11.display);
}

bool EventWait::wait(SDL_Event& event, int timeoutMs) {
  if (SDL_PollEvent(&event)) return true;
  if (networkFd_ < 0) return SDL_WaitEventTimeout(&event, timeoutMs);
  if (displayFd_ < 0) {
    // A timeout of -1 or 10000 becomes 3000, while 200 stays.
    const int capped =
        timeoutMs < 0 ? kLongestSleepWithoutDisplayFd : std::min(timeoutMs, kLongestSleepWithoutDisplayFd);
    return SDL_WaitEventTimeout(&event, capped);
  }
  // SDL has read everything the display had sent, so the connection shows only new input.
  pollfd fds[2] = {{displayFd_, POLLIN, 0}, {networkFd_, POLLIN, 0}};
  poll(fds, 2, timeoutMs);
  // Empty when only the socket woke it.
  return SDL_PollEvent(&event);
}

}  // namespace app
