#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Every JSON file the game reads (saved game, preferences, rating counts, settings) goes
// through here, so that none can hold the game hostage. A genuine one is a few KB and two
// levels deep; anything far beyond is refused as damaged before it is parsed or read whole.
inline constexpr std::size_t kMaxJsonFileBytes = 1 << 20;
// Containers nested deeper than this (the outermost object is level 1) are refused: the JSON
// library's writer and comparisons recurse.
inline constexpr int kMaxJsonDepth = 8;

// A JSON object, or the reason it was refused (in words for the log).
struct CheckedJson {
  nlohmann::json object;
  std::string problem;
  bool ok() const { return problem.empty(); }
};

// Parses `text` as one JSON object within the limits. A key given twice in one object is
// refused too: two readers would take different values from the same file.
CheckedJson parseCheckedJson(std::string_view text);

// The file parsed as above, or nothing when there is no such file. A file larger than the
// limit is refused without being read.
std::optional<CheckedJson> readCheckedJsonFile(const std::filesystem::path& file);

}  // namespace platform
