#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct KeyEvent {
  std::string name;     // "Escape" is the back key
  bool isBack = false;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

// App lifecycle notices as the host delivers them: stage activation, app activation and
// deactivation (focus, minimise), key down, and closing. Every way of closing first
// deactivates, so whatever the game does on deactivation (saving) runs before exit.
class AppLifecycle {
 public:
  void onStageActivate(std::function<void()> handler) { stageActivate_.push_back(std::move(handler)); }
  void onActivate(std::function<void()> handler) { activate_.push_back(std::move(handler)); }
  void onDeactivate(std::function<void()> handler) { deactivate_.push_back(std::move(handler)); }
  void onKeyDown(std::function<void(KeyEvent&)> handler) { keyDown_.push_back(std::move(handler)); }
  void onKeyUp(std::function<void(KeyEvent&)> handler) { keyUp_.push_back(std::move(handler)); }

  // Host side.
  // The app starts active, so no switch to the front announces it: the host gives the
  // first activation notice once the game has registered for it.
  void launched();
  void activated();    // the app came to the front (also the stage activation)
  void deactivated();  // the app went to the background
  void keyDown(KeyEvent& event);  // the back key's default action, unless prevented, closes the app
  void keyUp(KeyEvent& event);    // for keys held down, which act until let go
  void close();        // the window is closed or the game asks to exit
  bool closeRequested() const { return closeRequested_; }
  bool active() const { return active_; }

  void setKeepAwake(bool on) { keepAwake_ = on; }
  bool keepAwake() const { return keepAwake_; }

 private:
  std::vector<std::function<void()>> stageActivate_, activate_, deactivate_;
  std::vector<std::function<void(KeyEvent&)>> keyDown_, keyUp_;
  bool active_ = true;
  bool closeRequested_ = false;
  bool launched_ = false;
  bool keepAwake_ = false;
};

// The CPU architecture the game runs on, e.g. "x86_64", "ARM".
std::string cpuArchitecture();

}  // namespace platform
