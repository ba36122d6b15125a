#include "app/data_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

// An installed game reads the data of its own prefix, wherever that prefix was moved; one
// without it falls back to the tree it was built from.
TEST(DataLocation, InstalledPrefixFirstThenBuildTree) {
  namespace fs = std::filesystem;
  const fs::path prefix = fs::temp_directory_path() / ("qb-prefix-" + std::to_string(::getpid()));
  fs::remove_all(prefix);
  const fs::path binary = prefix / "bin" / "quillbrook";
  const fs::path data = prefix / "share" / "quillbrook";

  // Only an empty data folder: not an installed game.
  fs::create_directories(data / "assets" / "clips");
  EXPECT_EQ(app::locateGameData(binary).assetsDir, QB_ASSETS_DIR);
  EXPECT_EQ(app::locateGameData(binary).soundsDir, QB_SOUNDS_DIR);

  std::ofstream(data / "assets" / "clips" / "main_timeline.json") << "{}";
  const app::GameData installed = app::locateGameData(binary);
  EXPECT_EQ(installed.assetsDir, (data / "assets").string());
  EXPECT_EQ(installed.soundsDir, (data / "sounds").string());
  EXPECT_EQ(installed.iconFile, (prefix / "share/icons/hicolor/scalable/apps" / QB_APP_ID ".svg").string());
  // The same prefix reached through a relative bin folder of its own.
  EXPECT_EQ(app::locateGameData(prefix / "bin" / ".." / "bin" / "quillbrook").assetsDir, (data / "assets").string());

  EXPECT_EQ(app::locateGameData({}).assetsDir, QB_ASSETS_DIR);
  fs::remove_all(prefix);
}
