#pragma once
#include <filesystem>
#include <string>

#include "platform/display/stage_fit.h"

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
  std::string ratingUrl = "https://quillbrook.example/rate";
  // "house": adverts drawn by the game itself; "off": the services report unsupported.
  bool advertsOff = false;
  // "exact": the stage fills the window; "letterbox": it keeps its proportions.
  platform::ScaleMode scale = platform::ScaleMode::ExactFit;

  static GameSettings load(const std::filesystem::path& file);
};

}  // namespace game
