/*
 * Walks the tree under QB_ASSETS_DIR, which the build must define, and reads each file ending in
 * .svg whole into memory.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Every SVG picture the game ships, as (path, text).
inline std::vector<std::pair<std::filesystem::path, std::string>> shippedPictures() {
  std::vector<std::pair<std::filesystem::path, std::string>> pictures;
  // The iteration order is unspecified, so callers must not depend on it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QB_ASSETS_DIR)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    pictures.emplace_back(entry.path(), text.str());
  }
  return pictures;
}
