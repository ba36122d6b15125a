#include "app/session.h"

#include <cstdlib>

namespace app {

GameSession::GameSession(const SessionOptions& options, platform::SoundService& sound, platform::NetworkInfo& network)
    : runtime(options.assetsDir),
      services{runtime, sound, lifecycle, network, options.dataDir,
               options.settingsFile ? game::GameSettings::load(*options.settingsFile) : game::GameSettings{}} {
  game = std::make_unique<game::Game>(services, adverts);
  runtime.run([this] { lifecycle.launched(); });
}

void GameSession::tap(platform::Point stagePoint) {
  runtime.pointerDown(stagePoint);
  runtime.pointerUp(stagePoint);
}

std::filesystem::path defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "quillbrook";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".local" / "share" / "quillbrook";
  return std::filesystem::current_path() / "quillbrook-data";
}

}  // namespace app
