#pragma once
#include <functional>
#include <string>

#include "platform/runtime.h"

namespace platform {

// The house services draw their banner and cards in one overlay clip above the game
// (class "HouseAdverts" of the clip library), made when first needed.
Clip& houseCard(Runtime& runtime, const std::string& name);

// A live control on a house card (pointer click).
void wireHouseControl(DisplayObject& control, const std::string& key, std::function<void()> action);

// Runs `work` on the clock after `delay` ms: services answer later, never inside the call.
TimerId later(Runtime& runtime, Millis delay, std::function<void()> work);

}  // namespace platform
