#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/display/stage_fit.h"

namespace platform {
struct CheckedJson;
}

namespace game {

// Configuration values, read from a JSON settings file; anything missing or of the wrong
// kind keeps its default (with a message in the log).
struct GameSettings {
  std::string bannerUnitId = "house-banner";
  std::string interstitialUnitId = "house-interstitial";
  std::string videoAppId = "house-video-app";
  std::string videoZoneId = "house-video-zone";
  std::string storeId = "quillbrook-ward";
  // Empty: the page shipped with the game, opened as a local file.
  std::string walkthroughUrl;
  std::string privacyPolicyUrl;
  // Empty: the game is in no store, so there is no page to rate it on; the rate buttons are
  // hidden and the rating prompt does not offer itself.
  std::string ratingUrl;
  // "house": adverts drawn by the game itself; "off": the services report unsupported.
  bool advertsOff = false;
  // "fit": the stage fills the window unless that would stretch it by more than 7 %, where
  // it keeps its proportions; "exact" always fills it, "letterbox" always keeps them.
  platform::ScaleMode scale = platform::ScaleMode::Fit;

  static GameSettings load(const std::filesystem::path& file);
  // A settings file's text; `source` names it in the log.
  static GameSettings fromText(const std::string& text, const std::string& source);
  // Names and values from elsewhere (a page's address), checked as the file's are; names
  // that are no setting are passed over in silence, as an address carries others too.
  void applyPairs(const std::vector<std::pair<std::string, std::string>>& pairs);

 private:
  static GameSettings fromChecked(const platform::CheckedJson& read, const std::string& source);
  void apply(const nlohmann::json& object, bool warnUnknown);
};

}  // namespace game
