#pragma once
// Reaches the main timeline through a header of its own: the check must see through it.
#include "game/shell/main_timeline.h"
