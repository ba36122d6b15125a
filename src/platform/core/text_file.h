#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A whole file in one read, or nothing when it cannot be opened or read. Parsers take
// the text whole: reading through a stream character by character is several times slower.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

}  // namespace platform
