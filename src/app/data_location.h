#pragma once
#include <filesystem>
#include <string>

namespace app {

// Where the game's data lies: the clip library with its pictures (which has the shipped
// pages beside it, see shippedPagesDir), the sounds and the window's icon.
struct GameData {
  std::string assetsDir;
  std::string soundsDir;
  std::string iconFile;
};

// An installed game keeps its data in ../share/quillbrook beside its bin/ folder, wherever
// the prefix was put; a game run from its build tree uses the tree it was built from.
GameData locateGameData(const std::filesystem::path& executable);

// The file of the running program, or empty when the system does not say.
std::filesystem::path runningExecutable();

}  // namespace app
