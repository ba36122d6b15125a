#pragma once
#include <string>

#include "app/session.h"

namespace app {

struct DesktopOptions {
  SessionOptions session;
  std::string soundsDir = QB_SOUNDS_DIR;
  std::string iconFile = QB_ICON_FILE;
  int width = 432, height = 720;  // the window; the 480 x 800 stage is fitted to it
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
