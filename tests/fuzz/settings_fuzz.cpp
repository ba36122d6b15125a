// The settings reader: a settings file's text, and the same names and values as a page's
// address brings them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  game::GameSettings settings = game::GameSettings::fromText(text, "settings file");
  // The text split at its first '=' and '&' as an address's query would be.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    const std::string pair = text.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    pairs.emplace_back(pair.substr(0, eq), eq == std::string::npos ? std::string() : pair.substr(eq + 1));
    start = end + 1;
  }
  settings.applyPairs(pairs);
  return 0;
}
