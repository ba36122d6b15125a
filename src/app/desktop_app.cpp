#include "app/desktop_app.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>
#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/game_window.h"
#include "app/input_latency_log.h"
#include "app/window_placement.h"
#include "app/window_pointer.h"
#include "app/window_script.h"
#include "platform/audio/mixer_sound.h"
#include "platform/core/log.h"
#include "platform/network/netlink_watch.h"
#include "platform/render/svg_asset.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

namespace {

// Drawing ahead starts only when the next deadline is at least this far off, so that it
// never holds up an animation frame.
constexpr platform::Millis kDrawAheadSlackMs = 30;

// Parsing pictures leaves the heap full of holes: hand them back to the system.
void trimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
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

// The window's own icon, for task bars that show the window's rather than the menu entry's.
void setWindowIcon(SDL_Window* window, const std::string& iconFile) {
  constexpr double kSize = 64;
  platform::SvgAsset icon(iconFile);
  if (!icon.load() || icon.width() <= 0) return;
  cairo_surface_t* raster = icon.rasterise(kSize / icon.width(), kSize / icon.height());
  if (!raster) return;
  cairo_surface_flush(raster);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(raster), cairo_image_surface_get_width(raster),
      cairo_image_surface_get_height(raster), 32, cairo_image_surface_get_stride(raster), SDL_PIXELFORMAT_ARGB8888);
  if (surface) {
    SDL_SetWindowIcon(window, surface);  // SDL copies it
    SDL_FreeSurface(surface);
  }
  cairo_surface_destroy(raster);
}

// Waits for window input, a network change or the next deadline. On an X display that is
// one poll() over the display connection and the network socket; elsewhere SDL waits, and
// waking at least every few seconds lets the socket be read.
class EventWait {
 public:
  static constexpr int kLongestSleepWithoutDisplayFd = 3000;

  EventWait(SDL_Window* window, int networkFd) : networkFd_(networkFd) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
      displayFd_ = ConnectionNumber(info.info.x11.display);
  }

  // True with an event in `event`; false when the time ran out or only the network changed.
  bool wait(SDL_Event& event, int timeoutMs) {
    if (SDL_PollEvent(&event)) return true;
    if (networkFd_ < 0) return SDL_WaitEventTimeout(&event, timeoutMs);
    if (displayFd_ < 0) {
      const int longest = kLongestSleepWithoutDisplayFd;
      const int capped = timeoutMs < 0 ? longest : std::min(timeoutMs, longest);
      return SDL_WaitEventTimeout(&event, capped);
    }
    // SDL has read everything the display had sent, so the connection shows only new input.
    pollfd fds[2] = {{displayFd_, POLLIN, 0}, {networkFd_, POLLIN, 0}};
    poll(fds, 2, timeoutMs);
    return SDL_PollEvent(&event);
  }

 private:
  int networkFd_;
  int displayFd_ = -1;
};

}  // namespace

int runDesktop(const DesktopOptions& options) {
#ifdef __GLIBC__
  // Rasters come and go with the cache: give their pixels back to the system when freed
  // rather than letting the heap keep them (a set threshold also stops glibc raising it),
  // and keep the few helper threads of the libraries off heaps of their own.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  mallopt(M_ARENA_MAX, 1);
#endif
  std::optional<std::vector<std::string>> scriptLines;
  if (!options.script.empty() && !(scriptLines = readScriptLines(options.script))) return 1;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // touches arrive as single pointer presses
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::optional<EmptyComposeTable> noCompose(std::in_place);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    platform::logWarning(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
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
    platform::Runtime& runtime = session.runtime;
    // The window opens where the preferences say the player left it.
    game::Preferences& prefs = session.ads().prefs;
    WindowPlaceKeeper place(openingWindow(prefs.windowPlace(), sdlDisplays()));
    if (options.width > 0) place = WindowPlaceKeeper({0, 0, options.width, options.height}, true);
    sdlWindow = place.open("Quillbrook Ward");
    noCompose.reset();
    if (!sdlWindow) {
      platform::logWarning(std::string("cannot open a window: ") + SDL_GetError());
      SDL_Quit();
      return 1;
    }
    EventWait waiter(sdlWindow, scriptLines ? -1 : netlink.fd());
    GameWindow window(sdlWindow, session.services.settings.scale);
    WindowPointer pointer(runtime);
    const Uint64 origin = SDL_GetTicks64();
    auto now = [origin] { return static_cast<platform::Millis>(SDL_GetTicks64() - origin); };
    std::unique_ptr<WindowScript> script;
    if (scriptLines)
      script = std::make_unique<WindowScript>(
          session, scriptedNetwork, std::move(*scriptLines),
          [&window](platform::Point p, bool down) { window.queuePointer(p, down); });
    bool firstFrame = true;
    std::uint64_t drawnAt = ~0ull;
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    std::optional<bool> keepAwake;  // unknown at start: SDL has its own default

    while (!session.lifecycle.closeRequested()) {
      runtime.advanceTo(now());
      if (runtime.workDone() != drawnAt) {
        const bool rasterised = window.draw(runtime.stage());
        latency.presented();
        if (rasterised) trimHeap();  // after the frame is on screen: not on the tap's time
        drawnAt = runtime.workDone();
        if (firstFrame) {
          firstFrame = false;
          if (options.exitAfterFirstFrame) break;
          // After the first picture: opening the device and drawing the icon take a while.
          sound.open();
          setWindowIcon(sdlWindow, options.iconFile);
        }
      }
      if (script) {
        script->step(runtime.clock().now());  // the time the game has reached, not the wall's
        if (script->over()) {
          // The script has played out: close as the window's close button would.
          scriptFailed = script->failed();
          if (!session.lifecycle.closeRequested()) runtime.run([&] { session.lifecycle.close(); });
          break;
        }
      }
      if (keepAwake != session.lifecycle.keepAwake()) {
        keepAwake = session.lifecycle.keepAwake();
        *keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
      }
      SDL_ShowCursor(session.services.systemPointerVisible ? SDL_ENABLE : SDL_DISABLE);

      std::optional<platform::Millis> deadline = runtime.nextDeadline();
      if (const auto line = script ? script->nextDeadline() : std::nullopt; line && (!deadline || *line < *deadline))
        deadline = line;
      // With nothing to do for a while, draw ahead what the next tap may show.
      SDL_PumpEvents();
      if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && (!deadline || *deadline - now() > kDrawAheadSlackMs) &&
          window.drawAhead()) {
        trimHeap();
        continue;
      }
      const int timeout =
          deadline ? static_cast<int>(std::clamp<platform::Millis>(*deadline - now(), 0, 1 << 30)) : -1;
      SDL_Event event;
      const bool got = waiter.wait(event, timeout == 0 ? 1 : timeout);
      if (!scriptLines && netlink.drain()) {
        runtime.advanceTo(now());
        runtime.run([&] { systemNetwork.refresh(); });
      }
      if (!got) continue;
      do {
        runtime.advanceTo(now());
        auto arrived = [&](const char* kind) {
          latency.received(kind, static_cast<double>(SDL_GetTicks() - event.common.timestamp));
        };
        pointer.setFit(window.fit());  // the window may have been resized since the last event
        switch (event.type) {
          case SDL_QUIT: runtime.run([&] { session.lifecycle.close(); }); break;
          case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            arrived("down");
            pointer.down(event.button.x, event.button.y);
            break;
          case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            arrived("up");
            pointer.up(event.button.x, event.button.y);
            break;
          case SDL_MOUSEMOTION: {
            // Touches arrive here too (SDL_HINT_TOUCH_MOUSE_EVENTS), so one path serves both.
            const std::optional<platform::Point> at = pointer.move(event.motion.x, event.motion.y);
            SDL_SetCursor(at && runtime.stage().handCursorAt(*at) ? hand : arrow);
            break;
          }
          case SDL_KEYDOWN: {
            if (event.key.repeat) break;
            arrived("key");
            const SDL_Keycode code = event.key.keysym.sym;
            if (window.takesKey(code)) break;
            platform::KeyEvent key{SDL_GetKeyName(code), code == SDLK_ESCAPE || code == SDLK_AC_BACK};
            runtime.run([&] { session.lifecycle.keyDown(key); });
            break;
          }
          case SDL_KEYUP: {
            if (event.key.keysym.sym == SDLK_F11) break;
            platform::KeyEvent key{SDL_GetKeyName(event.key.keysym.sym), false};
            runtime.run([&] { session.lifecycle.keyUp(key); });
            break;
          }
          case SDL_WINDOWEVENT:
            switch (event.window.event) {
              case SDL_WINDOWEVENT_FOCUS_LOST:
              case SDL_WINDOWEVENT_MINIMIZED: runtime.run([&] { session.lifecycle.deactivated(); }); break;
              case SDL_WINDOWEVENT_FOCUS_GAINED:
              case SDL_WINDOWEVENT_RESTORED: runtime.run([&] { session.lifecycle.activated(); }); break;
              case SDL_WINDOWEVENT_SIZE_CHANGED:
              case SDL_WINDOWEVENT_EXPOSED:
                window.exposed();
                runtime.run([] {});
                place.windowChanged(sdlWindow);
                break;
              case SDL_WINDOWEVENT_MOVED: place.windowChanged(sdlWindow); break;
              default: break;
            }
            break;
          default: break;
        }
      } while (!session.lifecycle.closeRequested() && SDL_PollEvent(&event));
    }
    // The game has saved: the window goes at once, and nothing after it waits on anything.
    SDL_HideWindow(sdlWindow);
    if (const std::optional<game::WindowPlace> moved = place.changed()) prefs.setWindowPlace(*moved);
    SDL_FreeCursor(hand);
    SDL_FreeCursor(arrow);
  }
  SDL_DestroyWindow(sdlWindow);
  SDL_Quit();
  return scriptFailed ? 1 : 0;
}

}  // namespace app
