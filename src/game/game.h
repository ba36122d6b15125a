#pragma once
#include <memory>

#include "game/ads/advert_hooks.h"
#include "game/shell/main_timeline.h"
#include "game/shell/services.h"

namespace game {

// Puts the game on a runtime: registers the clip classes that carry behaviour and builds
// the main timeline, which starts on its loader frame.
class Game {
 public:
  static constexpr const char* kMainTimeline = "Ads";
  Game(GameServices& services, AdvertHooks& hooks);
  MainTimeline& ads() { return *ads_; }

 private:
  MainTimeline* ads_ = nullptr;
};

void registerGameClasses(platform::ClipFactory& factory, GameServices& services, AdvertHooks& hooks);

}  // namespace game
