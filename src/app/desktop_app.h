#pragma once
#include <string>

#include "app/session.h"

namespace app {

struct DesktopOptions {
  SessionOptions session;
  std::string soundsDir = QB_SOUNDS_DIR;
  std::string iconFile = QB_ICON_FILE;
  // The window's size when asked for; else where the player left it, or the default for
  // the screen. The 480 x 800 stage is fitted to it.
  int width = 0, height = 0;
  bool exitAfterFirstFrame = false;  // for start-up measurements
  std::string script;                // a driver script to play in the window (network scripted too)
  std::string latencyLog;            // where to write input-to-present times, if anywhere
};

// The game in an SDL window: event-driven, drawn with cairo straight into the window
// surface only when something changed, sleeping until the next input or deadline.
// The exit status is 1 when the window cannot open or a script fails. F11 switches between
// the window and full screen.
int runDesktop(const DesktopOptions& options);

}  // namespace app
