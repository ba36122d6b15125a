#include "app/desktop_app.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "app/desktop_loop.h"
#include "platform/core/log.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

namespace {

// Rasters come and go with the cache: give their pixels back to the system when freed
// rather than letting the heap keep them (a set threshold also stops glibc raising it),
// and keep the few helper threads of the libraries off heaps of their own.
void keepHeapSmall() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  mallopt(M_ARENA_MAX, 1);
#endif
}

// While it lives, Xlib's compose table is empty. The game takes no typed text, yet the
// input method SDL sets up for a window reads the locale's whole table (half a megabyte of
// text) into about 0.5 MiB of heap, some 10 ms of start-up. A player's own XCOMPOSEFILE
// stands, and ours is gone before anything (a browser for a page) is started.
class EmptyComposeTable {
 public:
  EmptyComposeTable() : ours_(!getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0) {}
  ~EmptyComposeTable() {
    if (ours_) unsetenv("XCOMPOSEFILE");
  }
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  bool ours_;
};

bool startVideo() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // touches arrive as single pointer presses
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  platform::logWarning(std::string("cannot open a window: ") + SDL_GetError());
  return false;
}

// Where the window opens: at the size asked for, centred, else where the preferences say
// the player left it.
WindowPlaceKeeper openingPlace(const DesktopOptions& options, const game::Preferences& prefs) {
  if (options.width > 0) return WindowPlaceKeeper({0, 0, options.width, options.height}, true);
  return WindowPlaceKeeper(openingWindow(prefs.windowPlace(), sdlDisplays()));
}

}  // namespace

int runDesktop(const DesktopOptions& options) {
  keepHeapSmall();
  std::optional<std::vector<std::string>> scriptLines;
  if (!options.script.empty() && !(scriptLines = readScriptLines(options.script))) return 1;
  std::optional<EmptyComposeTable> noCompose(std::in_place);
  if (!startVideo()) return 1;
  platform::MixerSound sound(options.soundsDir);
  platform::SystemNetworkInfo systemNetwork;
  systemNetwork.refresh();  // what later changes are measured against
  platform::ScriptedNetworkInfo scriptedNetwork;  // a scripted play sets the network itself
  platform::NetlinkWatch netlink;
  InputLatencyLog latency(options.latencyLog);
  bool scriptFailed = false;
  SDL_Window* sdlWindow = nullptr;
  {
    SessionOptions sessionOptions = options.session;
    sessionOptions.systemBrowser = !scriptLines;  // pages open in the desktop's browser
    GameSession session(sessionOptions, sound,
                        scriptLines ? static_cast<platform::NetworkInfo&>(scriptedNetwork) : systemNetwork);
    game::Preferences& prefs = session.ads().prefs;
    WindowPlaceKeeper place = openingPlace(options, prefs);
    sdlWindow = place.open("Quillbrook Ward");
    noCompose.reset();
    if (!sdlWindow) {
      platform::logWarning(std::string("cannot open a window: ") + SDL_GetError());
      SDL_Quit();
      return 1;
    }
    GameWindow window(sdlWindow, session.services.settings.scale);
    std::unique_ptr<WindowScript> script;
    if (scriptLines)
      script = std::make_unique<WindowScript>(
          session, scriptedNetwork, std::move(*scriptLines),
          [&window](platform::Point p, bool down) { window.queuePointer(p, down); });
    DesktopLoop(options, {.session = session,
                          .sdlWindow = sdlWindow,
                          .window = window,
                          .place = place,
                          .sound = sound,
                          .latency = latency,
                          .script = script.get(),
                          .systemNetwork = script ? nullptr : &systemNetwork,
                          .netlink = netlink})
        .run();
    // The game has saved: the window goes at once, and nothing after it waits on anything.
    SDL_HideWindow(sdlWindow);
    if (const std::optional<game::WindowPlace> moved = place.changed()) prefs.setWindowPlace(*moved);
    scriptFailed = script && script->failed();
  }
  SDL_DestroyWindow(sdlWindow);
  SDL_Quit();
  return scriptFailed ? 1 : 0;
}

}  // namespace app
