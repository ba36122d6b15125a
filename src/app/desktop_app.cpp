#include "app/desktop_app.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>
#include <poll.h>

#include <algorithm>
#include <optional>

#include "app/window_pointer.h"
#include "platform/audio/mixer_sound.h"
#include "platform/core/log.h"
#include "platform/network/netlink_watch.h"
#include "platform/render/renderer.h"
#include "platform/render/svg_asset.h"

namespace app {

namespace {

class Window {
 public:
  Window(SDL_Window* window, platform::ScaleMode scale) : window_(window), scale_(scale) {}

  void draw(const platform::Stage& stage) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00ff0000 &&
                        surface->format->Gmask == 0x0000ff00 && surface->format->Bmask == 0x000000ff;
    SDL_LockSurface(surface);
    cairo_surface_t* target = nullptr;
    if (direct) {
      target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24,
                                                   surface->w, surface->h, surface->pitch);
    } else {
      target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface->w, surface->h);
    }
    cairo_t* cr = cairo_create(target);
    const platform::StageFit fit = platform::StageFit::of(scale_, surface->w, surface->h);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // Whatever lies off the stage stays off the bars.
    const platform::Rect view = fit.viewport();
    cairo_rectangle(cr, view.x, view.y, view.w, view.h);
    cairo_clip(cr);
    cairo_translate(cr, fit.offsetX, fit.offsetY);
    platform::renderStage(cr, stage, fit.scaleX, fit.scaleY);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    if (!direct)
      SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, cairo_image_surface_get_data(target),
                        cairo_image_surface_get_stride(target), surface->format->format, surface->pixels,
                        surface->pitch);
    cairo_surface_destroy(target);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
  }

  // The fit in window coordinates, which pointer events arrive in.
  platform::StageFit fit() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return platform::StageFit::of(scale_, w, h);
  }

  void toggleFullScreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      platform::logWarning(std::string("cannot switch full screen: ") + SDL_GetError());
  }

 private:
  SDL_Window* window_;
  platform::ScaleMode scale_;
};

// The window's own icon, for task bars that show the window's rather than the menu entry's.
void setWindowIcon(SDL_Window* window, const std::string& iconFile) {
  constexpr double kSize = 64;
  platform::SvgAsset icon(iconFile);
  if (!icon.load() || icon.width() <= 0) return;
  cairo_surface_t* raster = icon.raster(kSize / icon.width(), kSize / icon.height());
  if (!raster) return;
  cairo_surface_flush(raster);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(raster), cairo_image_surface_get_width(raster),
      cairo_image_surface_get_height(raster), 32, cairo_image_surface_get_stride(raster), SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);  // copied: the raster may go with the asset
  SDL_FreeSurface(surface);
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
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // touches arrive as single pointer presses
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    platform::logWarning(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_Window* sdlWindow = SDL_CreateWindow("Quillbrook Ward", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, SDL_WINDOW_RESIZABLE);
  if (!sdlWindow) {
    platform::logWarning(std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  setWindowIcon(sdlWindow, options.iconFile);
  platform::MixerSound sound(options.soundsDir);
  platform::SystemNetworkInfo network;
  network.refresh();  // what later changes are measured against
  platform::NetlinkWatch netlink;
  EventWait waiter(sdlWindow, netlink.fd());
  {
    SessionOptions sessionOptions = options.session;
    sessionOptions.systemBrowser = true;  // pages open in the desktop's browser
    GameSession session(sessionOptions, sound, network);
    platform::Runtime& runtime = session.runtime;
    Window window(sdlWindow, session.services.settings.scale);
    WindowPointer pointer(runtime);
    const Uint64 origin = SDL_GetTicks64();
    auto now = [origin] { return static_cast<platform::Millis>(SDL_GetTicks64() - origin); };
    bool firstFrame = true;
    std::uint64_t drawnAt = ~0ull;
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    std::optional<bool> keepAwake;  // unknown at start: SDL has its own default

    while (!session.lifecycle.closeRequested()) {
      runtime.advanceTo(now());
      if (runtime.workDone() != drawnAt) {
        window.draw(runtime.stage());
        drawnAt = runtime.workDone();
        if (firstFrame) {
          firstFrame = false;
          if (options.exitAfterFirstFrame) break;
          sound.open();  // after the first picture: opening the device can take a while
        }
      }
      if (keepAwake != session.lifecycle.keepAwake()) {
        keepAwake = session.lifecycle.keepAwake();
        *keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
      }
      SDL_ShowCursor(session.services.systemPointerVisible ? SDL_ENABLE : SDL_DISABLE);

      const std::optional<platform::Millis> deadline = runtime.nextDeadline();
      const int timeout =
          deadline ? static_cast<int>(std::clamp<platform::Millis>(*deadline - now(), 0, 1 << 30)) : -1;
      SDL_Event event;
      const bool got = waiter.wait(event, timeout == 0 ? 1 : timeout);
      if (netlink.drain()) {
        runtime.advanceTo(now());
        runtime.run([&] { network.refresh(); });
      }
      if (!got) continue;
      do {
        runtime.advanceTo(now());
        switch (event.type) {
          case SDL_QUIT: runtime.run([&] { session.lifecycle.close(); }); break;
          case SDL_MOUSEBUTTONDOWN:
            pointer.setFit(window.fit());
            if (event.button.button == SDL_BUTTON_LEFT) pointer.down(event.button.x, event.button.y);
            break;
          case SDL_MOUSEBUTTONUP:
            pointer.setFit(window.fit());
            if (event.button.button == SDL_BUTTON_LEFT) pointer.up(event.button.x, event.button.y);
            break;
          case SDL_MOUSEMOTION: {
            // Touches arrive here too (SDL_HINT_TOUCH_MOUSE_EVENTS), so one path serves both.
            pointer.setFit(window.fit());
            const std::optional<platform::Point> at = pointer.move(event.motion.x, event.motion.y);
            SDL_SetCursor(at && runtime.stage().handCursorAt(*at) ? hand : arrow);
            break;
          }
          case SDL_KEYDOWN: {
            if (event.key.repeat) break;
            const SDL_Keycode code = event.key.keysym.sym;
            // The window's own key, like its title bar: the game never sees it.
            if (code == SDLK_F11) {
              window.toggleFullScreen();
              break;
            }
            platform::KeyEvent key{SDL_GetKeyName(code), code == SDLK_ESCAPE || code == SDLK_AC_BACK};
            runtime.run([&] { session.lifecycle.keyDown(key); });
            break;
          }
          case SDL_WINDOWEVENT:
            switch (event.window.event) {
              case SDL_WINDOWEVENT_FOCUS_LOST:
              case SDL_WINDOWEVENT_MINIMIZED: runtime.run([&] { session.lifecycle.deactivated(); }); break;
              case SDL_WINDOWEVENT_FOCUS_GAINED:
              case SDL_WINDOWEVENT_RESTORED: runtime.run([&] { session.lifecycle.activated(); }); break;
              case SDL_WINDOWEVENT_SIZE_CHANGED:
              case SDL_WINDOWEVENT_EXPOSED: runtime.run([] {}); break;
              default: break;
            }
            break;
          default: break;
        }
      } while (!session.lifecycle.closeRequested() && SDL_PollEvent(&event));
    }
    SDL_FreeCursor(hand);
    SDL_FreeCursor(arrow);
  }
  SDL_DestroyWindow(sdlWindow);
  SDL_Quit();
  return 0;
}

}  // namespace app
