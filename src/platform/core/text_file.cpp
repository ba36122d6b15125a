#include "platform/core/text_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
  // A folder opens as a stream that reads nothing and reports no error.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace platform
