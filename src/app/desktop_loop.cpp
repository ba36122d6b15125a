/*
 * Drives the windowed game in passes: the runtime is brought up to the clock, a frame is drawn if
 * its work count has moved, script lines now due are played, and the thread then draws ahead or
 * sleeps. Input taken after the sleep becomes calls on the runtime, and what they change is shown
 * on the next pass. Game time is milliseconds since the loop was built.
 */
#include "app/desktop_loop.h"

#include "app/rest_policy.h"
#include "app/window_icon.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

namespace {

// Parsing pictures leaves the heap full of holes: hand them back to the system.
void trimHeap() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

// The options are held by reference and the scene is a copy made of references and pointers, so
// what they name must outlive the loop. With a scripted network the waiter gets -1 and no socket
// wakes it.
DesktopLoop::DesktopLoop(const DesktopOptions& options, const DesktopScene& scene)
    : options_(options),
      scene_(scene),
      runtime_(scene.session.runtime),
      waiter_(scene.sdlWindow, scene.systemNetwork ? scene.netlink.fd() : -1),
      pointer_(runtime_),
      origin_(SDL_GetTicks64()),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

DesktopLoop::~DesktopLoop() {
  SDL_FreeCursor(hand_);
  SDL_FreeCursor(arrow_);
}

void DesktopLoop::run() {
  while (!scene_.session.lifecycle.closeRequested() && turn()) {
  }
}

bool DesktopLoop::turn() {
  runtime_.advanceTo(now());
  // drawnAt_ starts at the highest possible count, so the first pass draws even if the game has
  // done no work yet.
  if (runtime_.workDone() != drawnAt_ && !drawFrame()) return false;
  if (scene_.script && !playScript()) return false;
  keepSystemInStep();
  rest(nextDeadline());
  return true;
}

bool DesktopLoop::drawFrame() {
  const bool rasterised = scene_.window.draw(runtime_.stage());
  scene_.latency.presented();
  if (rasterised) trimHeap();  // after the frame is on screen: not on the tap's time
  drawnAt_ = runtime_.workDone();
  if (!firstFrame_) return true;
  firstFrame_ = false;
  if (options_.exitAfterFirstFrame) return false;
  // After the first picture: opening the device and drawing the icon take a while.
  scene_.sound.open();
  setWindowIcon(scene_.sdlWindow, options_.iconFile);
  return true;
}

bool DesktopLoop::playScript() {
  WindowScript& script = *scene_.script;
  script.step(runtime_.clock().now());  // the time the game has reached, not the wall's
  if (!script.over()) return true;
  platform::AppLifecycle& lifecycle = scene_.session.lifecycle;
  // A line of the script may have closed the game already, and it is not to be closed twice.
  if (!lifecycle.closeRequested()) runtime_.run([&] { lifecycle.close(); });
  return false;
}

void DesktopLoop::keepSystemInStep() {
  const bool keepAwake = scene_.session.lifecycle.keepAwake();
  // The empty optional differs from both true and false, so the first pass always tells SDL; later
  // passes do so only on a change.
  if (keepAwake_ != keepAwake) {
    keepAwake_ = keepAwake;
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  SDL_ShowCursor(scene_.session.services.systemPointerVisible ? SDL_ENABLE : SDL_DISABLE);
}

std::optional<platform::Millis> DesktopLoop::nextDeadline() const {
  std::optional<platform::Millis> deadline = runtime_.nextDeadline();
  // With the game due at 500 and the script at 200 this gives 200; with nothing due in the game,
  // the script's line stands alone.
  if (const auto line = scene_.script ? scene_.script->nextDeadline() : std::nullopt;
      line && (!deadline || *line < *deadline))
    deadline = line;
  return deadline;
}

void DesktopLoop::rest(std::optional<platform::Millis> deadline) {
  SDL_PumpEvents();
  const bool inputWaiting = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // One piece of work is done ahead before turn() looks at the clock and the queue again. With a
  // deadline at 100 there is time at 69 (31 ms left), but at 70 (30 left) the loop sleeps.
  if (timeToDrawAhead(inputWaiting, deadline, now()) && scene_.window.drawAhead()) {
    trimHeap();
    return;
  }
  SDL_Event event;
  const bool got = waiter_.wait(event, restTimeoutMs(deadline, now()));
  // wait() does not tell what woke it, so the socket is read whether or not input came.
  if (scene_.systemNetwork && scene_.netlink.drain()) {
    runtime_.advanceTo(now());
    runtime_.run([&] { scene_.systemNetwork->refresh(); });
  }
  if (!got) return;
  // The queue is emptied before the next frame, so a burst of pointer moves costs one drawing.
  // Once the game is closing, the events left are dropped.
  do handle(event);
  while (!scene_.session.lifecycle.closeRequested() && SDL_PollEvent(&event));
}

void DesktopLoop::arrived(const char* kind, Uint32 queuedAt) {
  // Both times are 32-bit, so the difference holds when the tick count wraps: queued at 4294967290
  // and taken at 4 gives 10 ms.
  scene_.latency.received(kind, static_cast<double>(SDL_GetTicks() - queuedAt));
}

void DesktopLoop::handle(const SDL_Event& event) {
  runtime_.advanceTo(now());
  platform::AppLifecycle& lifecycle = scene_.session.lifecycle;
  pointer_.setFit(scene_.window.fit());  // the window may have been resized since the last event
  switch (event.type) {
    case SDL_QUIT: runtime_.run([&] { lifecycle.close(); }); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      arrived("down", event.common.timestamp);
      pointer_.down(event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      arrived("up", event.common.timestamp);
      pointer_.up(event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION: {
      // Touches arrive here too (SDL_HINT_TOUCH_MOUSE_EVENTS), so one path serves both.
      const std::optional<platform::Point> at = pointer_.move(event.motion.x, event.motion.y);
      SDL_SetCursor(at && runtime_.stage().handCursorAt(*at) ? hand_ : arrow_);
      break;
    }
    case SDL_KEYDOWN: {
      if (event.key.repeat) break;
      arrived("key", event.common.timestamp);
      const SDL_Keycode code = event.key.keysym.sym;
      if (scene_.window.takesKey(code)) break;
      platform::KeyEvent key{SDL_GetKeyName(code), code == SDLK_ESCAPE || code == SDLK_AC_BACK};
      runtime_.run([&] { lifecycle.keyDown(key); });
      break;
    }
    case SDL_KEYUP: {
      // The window took the press of F11, so the game is not told of its release either.
      if (event.key.keysym.sym == SDLK_F11) break;
      platform::KeyEvent key{SDL_GetKeyName(event.key.keysym.sym), false};
      runtime_.run([&] { lifecycle.keyUp(key); });
      break;
    }
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    default: break;
  }
}

void DesktopLoop::handleWindowEvent(const SDL_WindowEvent& event) {
  platform::AppLifecycle& lifecycle = scene_.session.lifecycle;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: runtime_.run([&] { lifecycle.deactivated(); }); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: runtime_.run([&] { lifecycle.activated(); }); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      scene_.window.exposed();
      // exposed() only marks the next frame to be shown whole. The empty run counts as work,
      // without which turn() would see nothing new to draw.
      runtime_.run([] {});
      scene_.place.windowChanged(scene_.sdlWindow);
      break;
    case SDL_WINDOWEVENT_MOVED: scene_.place.windowChanged(scene_.sdlWindow); break;
    default: break;
  }
}

}  // namespace app
