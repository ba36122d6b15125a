#pragma once
#include "game/shell/settings.h"

namespace app {

// The browser's settings: settings.json beside the page, then the names of the page's
// address (?adverts=off&scale=letterbox), each checked as the desktop's settings file is.
game::GameSettings pageSettings();

}  // namespace app
