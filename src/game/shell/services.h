/*
 * Bundles the host's services and start-up values into one struct. Four members are references, so
 * what they refer to must outlive the struct, which cannot be reassigned.
 */
#pragma once
#include <filesystem>

#include "game/shell/settings.h"
#include "platform/app/lifecycle.h"
#include "platform/audio/sound_service.h"
#include "platform/network/network_info.h"
#include "platform/runtime.h"

namespace game {

// What the game gets from its host.
struct GameServices {
  platform::Runtime& runtime;
  platform::SoundService& sound;
  platform::AppLifecycle& lifecycle;
  platform::NetworkInfo& network;
  std::filesystem::path dataDir;
  GameSettings settings;
  bool systemPointerVisible = true;
};

}  // namespace game
