#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/adverts_and_prompts.h"
#include "game/game.h"
#include "platform/adverts/browser.h"
#include "platform/adverts/house_adverts.h"
#include "platform/adverts/house_cards.h"
#include "platform/adverts/house_rating.h"
#include "platform/adverts/house_video.h"
#include "platform/adverts/service_switches.h"
#include "platform/runtime.h"

namespace app {

struct SessionOptions {
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> settingsFile;
  // Settings read by the host itself (the browser's page); they stand before settingsFile.
  std::optional<game::GameSettings> settings;
  std::string assetsDir = QB_ASSETS_DIR;
  // Pages really open (the desktop app); otherwise their addresses are only recorded.
  bool systemBrowser = false;
};

// One running game with everything it stands on; shared by the desktop app, the headless
// driver and the tests.
class GameSession {
 public:
  GameSession(const SessionOptions& options, platform::SoundService& sound, platform::NetworkInfo& network);

  platform::Runtime runtime;
  platform::AppLifecycle lifecycle;
  game::GameServices services;
  // The house services, switched by the settings file and the driver's `adverts` command.
  platform::ServiceSwitches switches;
  platform::ServiceLog serviceLog;
  std::unique_ptr<platform::Browser> browser;
  platform::HouseAdverts houseAdverts;
  platform::HouseVideoAdverts houseVideo;
  platform::HouseRatingPrompt ratingPrompt;
  platform::HouseCards cards;  // the back key closes the one in front
  game::AdvertsAndPrompts adverts;
  std::unique_ptr<game::Game> game;

  game::MainTimeline& ads() { return game->ads(); }
  void tap(platform::Point stagePoint);
  void advanceBy(platform::Millis ms) { runtime.advanceBy(ms); }
  // The addresses opened so far when pages are only recorded.
  const std::vector<std::string>* openedPages() const;
};

// $XDG_DATA_HOME/quillbrook, else ~/.local/share/quillbrook, else ./quillbrook-data.
std::filesystem::path defaultDataDir();

// The folder of pages shipped with the game, beside the assets.
std::filesystem::path shippedPagesDir(const std::string& assetsDir);

}  // namespace app
