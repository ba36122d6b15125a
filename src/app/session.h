#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "platform/runtime.h"

namespace app {

struct SessionOptions {
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> settingsFile;
  std::string assetsDir = QB_ASSETS_DIR;
};

// One running game with everything it stands on; shared by the desktop app, the headless
// driver and the tests.
class GameSession {
 public:
  GameSession(const SessionOptions& options, platform::SoundService& sound, platform::NetworkInfo& network);

  platform::Runtime runtime;
  platform::AppLifecycle lifecycle;
  game::AdvertHooks adverts;
  game::GameServices services;
  std::unique_ptr<game::Game> game;

  game::Ads& ads() { return game->ads(); }
  void tap(platform::Point stagePoint);
  void advanceBy(platform::Millis ms) { runtime.advanceBy(ms); }
};

// $XDG_DATA_HOME/quillbrook, else ~/.local/share/quillbrook, else ./quillbrook-data.
std::filesystem::path defaultDataDir();

}  // namespace app
