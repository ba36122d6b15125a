// The game in a browser page: events from the page drive the one virtual clock; a frame is
// drawn only after something changed and a timer is set for the next deadline, so a still
// screen costs nothing. With "?test" in the address the clock stands still and only the
// test hook's driver scripts move it.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "app/script_driver.h"
#include "app/session.h"
#include "app/window_pointer.h"
#include "app/web/page_settings.h"
#include "platform/core/log.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/web_sound.h"

extern "C" {
void qb_page_listen();
void qb_place_stage(double x, double y, double width, double height);
int qb_page_test_mode();
void qb_request_frame();
void qb_set_timer(double ms);
void qb_keep_awake(int on);
void qb_set_cursor(int kind);
void qb_frame_drawn(int complete);
void qb_page_on_menu(int on);
void qb_schedule_look_ahead();
}

namespace {

constexpr const char* kDataDir = "/quillbrook";

struct Page {
  platform::WebSound sound;
  platform::SystemNetworkInfo network;
  platform::ScriptedNetworkInfo scriptedNetwork;
  // The part of the page the stage may take (inside the screen's safe area), in device
  // pixels, and the pointer taken to the stage through the fit drawn there.
  int areaWidth = 0, areaHeight = 0;
  std::unique_ptr<app::WindowPointer> pointer;
  bool testMode = false;
  double origin = 0;
  std::unique_ptr<app::GameSession> session;
  platform::CanvasPainter painter;
  platform::PictureLookAhead lookAhead;
  std::uint64_t drawnAt = ~0ull;
  bool redrawWanted = false;
  int keepAwake = -1;
  int onMenu = -1;
  game::GameSettings settings;
  // Until the rooms' pictures are in, the clock stands still: the loader waits for them.
  bool picturesReady = false;

  platform::Millis now() const {
    if (testMode) return session->runtime.clock().now();
    return static_cast<platform::Millis>(emscripten_get_now() - origin);
  }

  void startSession() {
    app::SessionOptions options;
    options.dataDir = kDataDir;
    options.systemBrowser = true;  // pages open with window.open
    options.settings = settings;
    platform::NetworkInfo& net = testMode ? static_cast<platform::NetworkInfo&>(scriptedNetwork) : network;
    pointer.reset();
    session.reset();
    session = std::make_unique<app::GameSession>(options, sound, net);
    pointer = std::make_unique<app::WindowPointer>(session->runtime);
    placeStage();
    drawnAt = ~0ull;
    painter.forget();
    lookAhead = {};
    if (!testMode) origin = emscripten_get_now() - static_cast<double>(session->runtime.clock().now());
  }

  // The settings' scale mode decides the fit; the page only sizes and places the canvas.
  void placeStage() {
    const platform::StageFit fit = platform::StageFit::of(session->services.settings.scale, areaWidth, areaHeight);
    pointer->setFit(fit);
    const platform::Rect view = fit.viewport();
    qb_place_stage(fit.offsetX, fit.offsetY, std::max(1.0, std::round(view.w)), std::max(1.0, std::round(view.h)));
  }

  void catchUp() {
    if (testMode) return;
    if (!picturesReady) origin = emscripten_get_now() - static_cast<double>(session->runtime.clock().now());
    session->runtime.advanceTo(now());
  }

  // After every event: a page cannot close itself, so closing saves (the lifecycle has
  // deactivated first) and starts again at the menu; then redraw and the next wake-up.
  void afterEvent() {
    if (session->lifecycle.closeRequested()) startSession();
    platform::Runtime& runtime = session->runtime;
    if (runtime.workDone() != drawnAt || redrawWanted) qb_request_frame();
    const int awake = session->lifecycle.keepAwake() ? 1 : 0;
    if (awake != keepAwake) qb_keep_awake(keepAwake = awake);
    const int menu = session->ads().currentLabel() == "playpage" ? 1 : 0;
    if (menu != onMenu) qb_page_on_menu(onMenu = menu);
    if (testMode) return;
    const std::optional<platform::Millis> deadline = runtime.nextDeadline();
    qb_set_timer(deadline ? static_cast<double>(std::max<platform::Millis>(*deadline - now(), 0)) : -1);
  }
};

Page page;

// The game names keys as the desktop does: the browser's " " is "Space", "ArrowLeft"
// "Left", and a letter is its capital whatever the shift key.
std::string gameKeyName(const char* browserKey) {
  std::string name = browserKey;
  if (name == " ") return "Space";
  if (name.rfind("Arrow", 0) == 0) return name.substr(5);
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// A key's press or release through the lifecycle, in the game's name for it.
template <class Deliver>
int sendKey(const char* name, bool isBack, Deliver deliver) {
  page.catchUp();
  platform::KeyEvent key{gameKeyName(name), isBack};
  page.session->runtime.run([&] { deliver(page.session->lifecycle, key); });
  const bool prevented = key.defaultPrevented;
  page.afterEvent();
  return prevented ? 1 : 0;
}

// Stage units to canvas pixels: the exact fit.
double scaleX() { return platform::canvasWidth() / platform::Stage::kWidth; }
double scaleY() { return platform::canvasHeight() / platform::Stage::kHeight; }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void qb_wake() {
  page.catchUp();
  page.afterEvent();
}

EMSCRIPTEN_KEEPALIVE void qb_draw() {
  platform::Runtime& runtime = page.session->runtime;
  const bool complete = page.painter.paint(runtime.stage(), scaleX(), scaleY());
  page.drawnAt = runtime.workDone();
  // An unfinished frame is drawn again when its last picture is ready.
  page.redrawWanted = false;
  qb_frame_drawn(complete ? 1 : 0);
  if (complete && !page.lookAhead.idle(runtime.stage())) qb_schedule_look_ahead();
}

// While nothing is due: one picture of the next taps read. 0 when there is nothing more to
// do now, 1 when more may follow at once.
EMSCRIPTEN_KEEPALIVE int qb_look_ahead() {
  platform::Runtime& runtime = page.session->runtime;
  const std::optional<platform::Millis> deadline = runtime.nextDeadline();
  constexpr platform::Millis kQuietMs = 40;
  if (runtime.workDone() != page.drawnAt || (deadline && *deadline - page.now() < kQuietMs)) return 0;
  return page.lookAhead.step(runtime.stage()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void qb_prepare_sounds() { page.sound.prepare(); }

EMSCRIPTEN_KEEPALIVE void qb_pictures_ready() {
  page.catchUp();
  page.picturesReady = true;
  page.afterEvent();
}

// Inside a gesture the browser accepts: the sound may start.
EMSCRIPTEN_KEEPALIVE void qb_gesture() { page.sound.start(); }

EMSCRIPTEN_KEEPALIVE void qb_redraw() {
  page.redrawWanted = true;
  qb_request_frame();
}

// kind: 0 down, 1 up, 2 move; x, y in device pixels of the stage's area.
EMSCRIPTEN_KEEPALIVE void qb_pointer(int kind, double x, double y) {
  page.catchUp();
  platform::Runtime& runtime = page.session->runtime;
  if (kind == 0) {
    page.pointer->down(x, y);
  } else if (kind == 1) {
    page.pointer->up(x, y);
  } else {
    page.pointer->move(x, y);
  }
  const std::optional<platform::Point> at = page.pointer->fit().onStage(x, y);
  const bool pointerHidden = !page.session->services.systemPointerVisible;
  qb_set_cursor(pointerHidden ? 2 : at && runtime.stage().handCursorAt(*at) ? 1 : 0);
  page.afterEvent();
  // A press or release is answered at once, in the animation frame it came in, not the next.
  if (kind != 2 && (runtime.workDone() != page.drawnAt || page.redrawWanted)) qb_draw();
}

// True when the game took the key (the page then leaves the browser's own action alone).
EMSCRIPTEN_KEEPALIVE int qb_key(const char* name, int isBack) {
  return sendKey(name, isBack != 0, [](auto& lifecycle, platform::KeyEvent& key) { lifecycle.keyDown(key); });
}

// For keys held down.
EMSCRIPTEN_KEEPALIVE int qb_key_up(const char* name) {
  return sendKey(name, false, [](auto& lifecycle, platform::KeyEvent& key) { lifecycle.keyUp(key); });
}

EMSCRIPTEN_KEEPALIVE void qb_visibility(int hidden) {
  page.catchUp();
  auto& lifecycle = page.session->lifecycle;
  page.sound.setHidden(hidden != 0);
  page.session->runtime.run([&] { hidden ? lifecycle.deactivated() : lifecycle.activated(); });
  page.afterEvent();
}

EMSCRIPTEN_KEEPALIVE void qb_network_changed() {
  if (page.testMode) return;  // the scripts set the network there
  page.catchUp();
  page.session->runtime.run([] { page.network.refresh(); });
  page.afterEvent();
}

// The stage's area changed (a turn of the phone, a resized window): width and height in
// device pixels.
EMSCRIPTEN_KEEPALIVE void qb_resized(int width, int height) {
  page.areaWidth = width;
  page.areaHeight = height;
  page.placeStage();
  page.painter.forget();
  page.redrawWanted = true;
  page.afterEvent();
}

// The test hook: runs a driver script on the virtual clock. The answer is one JSON object:
// {"ok": bool, "error": text, "output": what the script printed}.
EMSCRIPTEN_KEEPALIVE const char* qb_run_script(const char* script) {
  static std::string answer;
  std::ostringstream out;
  app::ScriptDriver driver(*page.session, page.scriptedNetwork, out);
  std::istringstream in(script);
  const bool ok = driver.run(in);
  answer = nlohmann::json{{"ok", ok}, {"error", driver.error()}, {"output", out.str()}}.dump();
  page.afterEvent();
  return answer.c_str();
}

// For the test hook: draws the stage for a shot; false while pictures are not yet ready.
EMSCRIPTEN_KEEPALIVE int qb_shot_ready() { return platform::renderShot(page.session->runtime.stage(), 1) ? 1 : 0; }

// For the test hook: the canvas pixels the last paint covered, and the screen painted
// whole now, to compare with what painting in part left there.
EMSCRIPTEN_KEEPALIVE double qb_painted_pixels() {
  double pixels = 0;
  for (const platform::PixelBox& box : page.painter.painted()) pixels += static_cast<double>(box.area());
  return pixels;
}
EMSCRIPTEN_KEEPALIVE void qb_repaint_whole() {
  page.painter.forget();
  qb_draw();
}

}  // extern "C"

int main() {
  page.testMode = qb_page_test_mode() != 0;
  page.settings = app::pageSettings();
  page.network.refresh();  // what later changes are measured against
  page.startSession();
  qb_page_listen();
  page.afterEvent();
  emscripten_exit_with_live_runtime();
}
