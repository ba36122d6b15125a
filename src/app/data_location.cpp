/*
 * Looks for the game's data in the installed layout first, judged by whether the main timeline
 * file is there, and falls back on the paths compiled in, which are returned even when that file
 * is missing there too.
 */
#include "app/data_location.h"

#include <system_error>

#include "platform/core/log.h"

namespace app {

namespace {

bool holdsClipLibrary(const std::filesystem::path& assets) {
  std::error_code error;
  // Given an error_code, the check answers false for a path that is missing or cannot be read
  // instead of throwing.
  return std::filesystem::is_regular_file(assets / "clips" / "main_timeline.json", error);
}

}  // namespace

GameData locateGameData(const std::filesystem::path& executable) {
  if (!executable.empty()) {
    // For /opt/game/bin/app this gives /opt/game/bin/../share, folded to /opt/game/share by text
    // alone, without asking the disk.
    const std::filesystem::path share = (executable.parent_path() / ".." / "share").lexically_normal();
    const std::filesystem::path installed = share / "quillbrook";
    if (holdsClipLibrary(installed / "assets"))
      return {(installed / "assets").string(), (installed / "sounds").string(),
              (share / "icons" / "hicolor" / "scalable" / "apps" / QB_APP_ID ".svg").string()};
  }
  const GameData buildTree{QB_ASSETS_DIR, QB_SOUNDS_DIR, QB_ICON_FILE};
  if (!holdsClipLibrary(buildTree.assetsDir))
    platform::logWarning("game data not found beside " + executable.string() + " (../share/quillbrook) nor in " +
                         buildTree.assetsDir);
  return buildTree;
}

std::filesystem::path runningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : self;
}

}  // namespace app
