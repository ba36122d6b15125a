#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "app/desktop_app.h"
#include "app/event_wait.h"
#include "app/game_window.h"
#include "app/input_latency_log.h"
#include "app/window_placement.h"
#include "app/window_pointer.h"
#include "app/window_script.h"
#include "platform/audio/mixer_sound.h"
#include "platform/network/netlink_watch.h"
#include "platform/network/network_info.h"

namespace app {

// What the desktop loop runs over: set up, and owned, by runDesktop.
struct DesktopScene {
  GameSession& session;
  SDL_Window* sdlWindow;
  GameWindow& window;
  WindowPlaceKeeper& place;
  platform::MixerSound& sound;  // opened after the first frame
  InputLatencyLog& latency;
  WindowScript* script;                        // the script played in the window, if any
  platform::SystemNetworkInfo* systemNetwork;  // the network followed, unless a script sets it
  platform::NetlinkWatch& netlink;
};

// The desktop app's loop: draws only when something changed, plays the window's script,
// draws ahead while nothing is due and otherwise sleeps until the next input or deadline.
class DesktopLoop {
 public:
  DesktopLoop(const DesktopOptions& options, const DesktopScene& scene);
  ~DesktopLoop();
  DesktopLoop(const DesktopLoop&) = delete;
  DesktopLoop& operator=(const DesktopLoop&) = delete;

  // Until the game closes, the script has played out or, when asked, the first frame is shown.
  void run();

 private:
  // One pass: catch up with the clock, show what changed, play the script, then rest.
  // False once the loop is to end.
  bool turn();
  // Draws the stage as it now stands; false when that first frame was all that was wanted.
  bool drawFrame();
  // Runs the script lines now due; false once it has played out, closing the game as the
  // window's close button would.
  bool playScript();
  // The screen saver and the pointer as the game wants them.
  void keepSystemInStep();
  // The game's next deadline or the script's next line, whichever comes first.
  std::optional<platform::Millis> nextDeadline() const;
  // Draws ahead while there is time, else sleeps until input or `deadline` and handles
  // whatever came.
  void rest(std::optional<platform::Millis> deadline);
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  // For the latency log: an input of `kind` taken out of the queue.
  void arrived(const char* kind, Uint32 queuedAt);
  platform::Millis now() const { return static_cast<platform::Millis>(SDL_GetTicks64() - origin_); }

  const DesktopOptions& options_;
  DesktopScene scene_;
  platform::Runtime& runtime_;
  EventWait waiter_;
  WindowPointer pointer_;
  const Uint64 origin_;
  bool firstFrame_ = true;
  std::uint64_t drawnAt_ = ~0ull;  // the runtime's work count the screen shows
  SDL_Cursor* hand_;
  SDL_Cursor* arrow_;
  std::optional<bool> keepAwake_;  // unknown at start: SDL has its own default
};

}  // namespace app
