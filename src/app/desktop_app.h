#pragma once
#include "app/session.h"

namespace app {

struct DesktopOptions {
  SessionOptions session;
  std::string soundsDir = QB_SOUNDS_DIR;
  std::string iconFile = QB_ICON_FILE;
  int width = 432, height = 720;  // the window; the 480 x 800 stage is fitted to it
  bool exitAfterFirstFrame = false;  // for start-up measurements
};

// The game in an SDL window: event-driven, drawn with cairo straight into the window
// surface only when something changed, sleeping until the next input or deadline.
// F11 switches between the window and full screen.
int runDesktop(const DesktopOptions& options);

}  // namespace app
