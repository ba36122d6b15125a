/*
 * Fills GameSettings from a JSON file, from text or from name and value pairs. File and text both
 * go through fromChecked, which starts from the defaults and returns them unchanged when the JSON
 * has a problem. applyPairs works on an existing object instead, so pairs applied after a file
 * override it. Accepted input ends in apply(), which judges each key by itself: a bad value is
 * logged and skipped, and the other keys still count.
 */
#include "game/shell/settings.h"

#include <nlohmann/json.hpp>

#include "platform/adverts/browser.h"
#include "platform/core/log.h"
#include "platform/core/log_quote.h"
#include "platform/storage/checked_json.h"

namespace game {

GameSettings GameSettings::load(const std::filesystem::path& file) {
  const std::string source = "settings file " + file.string();
  const std::optional<platform::CheckedJson> read = platform::readCheckedJsonFile(file);
  // No result means the file could not be read at all; a file that was read but holds bad JSON is
  // dealt with in fromChecked.
  if (!read) {
    platform::logWarning(source + " cannot be read; using defaults");
    return {};
  }
  return fromChecked(*read, source);
}

GameSettings GameSettings::fromText(const std::string& text, const std::string& source) {
  return fromChecked(platform::parseCheckedJson(text), source);
}

GameSettings GameSettings::fromChecked(const platform::CheckedJson& read, const std::string& source) {
  GameSettings s;
  if (!read.ok()) {
    platform::logWarning(source + " " + read.problem + "; using defaults");
    return s;
  }
  s.apply(read.object, true);
  return s;
}

void GameSettings::applyPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
  nlohmann::json j = nlohmann::json::object();
  // Assigning by key means the last of several pairs with the same name wins: scale=fit followed
  // by scale=exact leaves "exact".
  for (const auto& [key, value] : pairs) j[key] = value;
  apply(j, false);
}

void GameSettings::apply(const nlohmann::json& j, bool warnUnknown) {
  GameSettings& s = *this;
  struct Entry {
    const char* key;
    std::string GameSettings::*member;
    bool isAddress;
  };
  // Settings that are plain text need just a row here, as the member pointer tells the loop where
  // to store the value. The flag adds the web address check.
  static const Entry entries[] = {
      {"bannerUnitId", &GameSettings::bannerUnitId, false},
      {"interstitialUnitId", &GameSettings::interstitialUnitId, false},
      {"videoAppId", &GameSettings::videoAppId, false},
      {"videoZoneId", &GameSettings::videoZoneId, false},
      {"storeId", &GameSettings::storeId, false},
      {"walkthroughUrl", &GameSettings::walkthroughUrl, true},
      {"privacyPolicyUrl", &GameSettings::privacyPolicyUrl, true},
      {"ratingUrl", &GameSettings::ratingUrl, true},
  };
  for (const auto& [key, value] : j.items()) {
    if (key == "adverts") {
      if (value == "house" || value == "off") s.advertsOff = value == "off";
      else platform::logWarning("settings: adverts must be \"house\" or \"off\"; keeping \"house\"");
      continue;
    }
    if (key == "scale") {
      if (value == "fit" || value == "exact" || value == "letterbox")
        s.scale = value == "fit"     ? platform::ScaleMode::Fit
                  : value == "exact" ? platform::ScaleMode::ExactFit
                                     : platform::ScaleMode::Letterbox;
      else platform::logWarning("settings: scale must be \"fit\", \"exact\" or \"letterbox\"; keeping \"fit\"");
      continue;
    }
    const Entry* entry = nullptr;
    for (const auto& e : entries)
      if (key == e.key) entry = &e;
    if (!entry) {
      if (warnUnknown) platform::logWarning("settings: unknown key " + platform::quotedForLog(key) + " ignored");
      continue;
    }
    // The type is tested first because get<std::string>() throws on any other kind. An empty
    // string is refused too, so a setting cannot blank an id that has a default.
    if (!value.is_string() || value.get<std::string>().empty()) {
      platform::logWarning("settings: " + key + " must be a non-empty string; keeping the default");
      continue;
    }
    const std::string text = value.get<std::string>();
    if (entry->isAddress && !platform::isWebAddress(text)) {
      platform::logWarning("settings: " + key +
                           " must be an http(s) address with a host, at most 8 KiB, without control characters;"
                           " keeping the default");
      continue;
    }
    s.*(entry->member) = text;
  }
}

}  // namespace game
