#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/shell/ads.h"

namespace app {

// The whole game state as one JSON object, as the driver's `state` prints it.
nlohmann::json stateDump(game::Ads& ads);
// One value named as `expect` names it (MyVar.NAME, MyVar.NAME[K], Ads.NAME, frame,
// PATH.frame|label|visible|alpha|x|y|text); nullopt when there is no such thing.
std::optional<nlohmann::json> queryState(game::Ads& ads, const std::string& what);

}  // namespace app
