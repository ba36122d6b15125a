#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/session.h"
#include "game/shell/main_timeline.h"

namespace app {

// The whole game state as one JSON object, as the driver's `state` prints it.
nlohmann::json stateDump(game::MainTimeline& ads);
// One value named as `expect` names it (MyVar.NAME, MyVar.NAME[K], Ads.NAME, frame,
// PATH.frame|label|visible|alpha|x|y|text); nullopt when there is no such thing.
std::optional<nlohmann::json> queryState(game::MainTimeline& ads, const std::string& what);
// The platform services (house adverts, rating prompt, pages opened): the "services" block
// of `state`, and what `expect services.NAME` reads.
nlohmann::json servicesState(GameSession& session);

}  // namespace app
