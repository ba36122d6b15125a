/*
 * Passes host notices to the registered handlers in the order they were added, with flags deciding
 * which notices still count. Once closeRequested_ is set, launches, activations and keys are
 * ignored.
 */
#include "platform/app/lifecycle.h"

namespace platform {

void AppLifecycle::launched() {
  if (launched_ || closeRequested_) return;
  launched_ = true;
  for (auto& h : activate_) h();
}

void AppLifecycle::activated() {
  if (closeRequested_) return;
  const bool wasActive = active_;
  active_ = true;
  for (auto& h : stageActivate_) h();
  // Stage handlers hear every activation, these only a return from the background.
  if (!wasActive)
    for (auto& h : activate_) h();
}

void AppLifecycle::deactivated() {
  if (!active_) return;
  // Cleared before the handlers run, so one that calls close() does not start this list again.
  active_ = false;
  for (auto& h : deactivate_) h();
}

void AppLifecycle::keyDown(KeyEvent& event) {
  if (closeRequested_) return;
  for (auto& h : keyDown_) h(event);
  if (event.isBack && !event.defaultPrevented) close();
}

void AppLifecycle::keyUp(KeyEvent& event) {
  if (closeRequested_) return;
  for (auto& h : keyUp_) h(event);
}

void AppLifecycle::close() {
  if (closeRequested_) return;
  deactivated();
  closeRequested_ = true;
}

std::string cpuArchitecture() {
#if defined(__aarch64__) || defined(__arm__)
  return "ARM";
#elif defined(__x86_64__)
  return "x86_64";
#elif defined(__i386__)
  return "x86";
#else
  return "unknown";
#endif
}

}  // namespace platform
