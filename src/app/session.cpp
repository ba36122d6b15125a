/*
 * Assembles a running game: runtime, settings, browser, house services and finally the game
 * itself, which is then told that it has launched. Later parts take references to earlier ones, so
 * the order in which the class declares its members matters. The helpers choose the settings, the
 * kind of browser and the page addresses from the options, and the folders used for data and
 * shipped pages.
 */
#include "app/session.h"

#include <cstdlib>

namespace app {

namespace {

std::unique_ptr<platform::Browser> makeBrowser(const SessionOptions& options) {
  platform::AddressPolicy policy(shippedPagesDir(options.assetsDir));
  if (options.systemBrowser) return std::make_unique<platform::SystemBrowser>(std::move(policy));
  return std::make_unique<platform::RecordingBrowser>(std::move(policy));
}

// Settings handed over ready-made win over the file, and with neither the defaults apply.
game::GameSettings settingsOf(const SessionOptions& options) {
  if (options.settings) return *options.settings;
  return options.settingsFile ? game::GameSettings::load(*options.settingsFile) : game::GameSettings{};
}

std::string pageAddress(const std::string& configured, const platform::Browser& browser, const char* shipped) {
  return configured.empty() ? browser.policy().shippedPage(shipped) : configured;
}

}  // namespace

// Members are built in the order of their declaration, whatever the order written here: services
// must precede what reads its settings, and browser must precede what takes *browser or its
// policy.
GameSession::GameSession(const SessionOptions& options, platform::SoundService& sound, platform::NetworkInfo& network)
    : runtime(options.assetsDir),
      services{runtime, sound, lifecycle, network, options.dataDir,
               settingsOf(options)},
      switches{!services.settings.advertsOff, true},
      browser(makeBrowser(options)),
      houseAdverts(runtime, switches, serviceLog, *browser,
                   pageAddress(services.settings.walkthroughUrl, *browser, "walkthrough/index.html")),
      houseVideo(runtime, switches, serviceLog),
      ratingPrompt(runtime, switches, serviceLog, *browser, options.dataDir / "rating.json", services.settings.ratingUrl),
      cards(lifecycle, ratingPrompt, houseVideo, houseAdverts),
      adverts({houseAdverts, houseVideo, ratingPrompt, *browser},
              {pageAddress(services.settings.walkthroughUrl, *browser, "walkthrough/index.html"),
               pageAddress(services.settings.privacyPolicyUrl, *browser, "privacy/index.html"),
               services.settings.ratingUrl},
              game::HintTable::load(std::filesystem::path(options.assetsDir) / "hints")) {
  // The game needs services and adverts complete, so it is made in the body; launched() follows
  // once game is set, because ads() goes through that pointer.
  game = std::make_unique<game::Game>(services, adverts);
  runtime.run([this] { lifecycle.launched(); });
}

void GameSession::tap(platform::Point stagePoint) {
  runtime.pointerDown(stagePoint);
  runtime.pointerUp(stagePoint);
}

// Null means pages really open, which differs from an empty list, where none has been opened yet.
// The list belongs to the browser and lives no longer than the session.
const std::vector<std::string>* GameSession::openedPages() const {
  auto* recording = dynamic_cast<const platform::RecordingBrowser*>(browser.get());
  return recording ? &recording->opened : nullptr;
}

std::filesystem::path defaultDataDir() {
  // Only an absolute path is accepted. An unset, empty or relative value, such as "data", falls
  // through to HOME, which is tested the same way.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "quillbrook";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".local" / "share" / "quillbrook";
  return std::filesystem::current_path() / "quillbrook-data";
}

std::filesystem::path shippedPagesDir(const std::string& assetsDir) {
  // The path is worked out as text, without touching the disk: /games/assets gives /games/docs.
  return (std::filesystem::path(assetsDir) / ".." / "docs").lexically_normal();
}

}  // namespace app
