#pragma once
#include "app/session.h"

namespace app {

struct DesktopOptions {
  SessionOptions session;
  int width = 432, height = 720;  // the window; the 480 x 800 stage is fitted to it exactly
  bool exitAfterFirstFrame = false;  // for start-up measurements
};

// The game in an SDL window: event-driven, drawn with cairo straight into the window
// surface only when something changed, sleeping until the next input or deadline.
int runDesktop(const DesktopOptions& options);

}  // namespace app
