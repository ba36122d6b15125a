/*
 * Builds the game's settings from JSON text supplied by the page, starting from the defaults and
 * adding the settings file and then the address's pairs.
 */
#include "app/web/page_settings.h"

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

extern "C" char* qb_page_settings();

namespace app {

game::GameSettings pageSettings() {
  // The text is owned here and must be released with free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> text(qb_page_settings(), &std::free);
  // With exceptions off, malformed text gives a discarded value, and the defaults are returned.
  const nlohmann::json page = nlohmann::json::parse(text.get(), nullptr, false);
  game::GameSettings settings;
  if (page.is_discarded() || !page.is_object()) return settings;
  if (const auto file = page.find("file"); file != page.end() && file->is_string())
    settings = game::GameSettings::fromText(file->get<std::string>(), "settings.json");
  std::vector<std::pair<std::string, std::string>> pairs;
  if (const auto query = page.find("query"); query != page.end() && query->is_array())
    for (const auto& pair : *query)
      if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
        pairs.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
  // Applied after the file, so that the address has the last word.
  settings.applyPairs(pairs);
  return settings;
}

}  // namespace app
