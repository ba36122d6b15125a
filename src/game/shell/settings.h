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
  // "fit": the stage fills the window unless that would stretch it by more than 7 %, where
  // it keeps its proportions; "exact" always fills it, "letterbox" always keeps them.
  platform::ScaleMode scale = platform::ScaleMode::Fit;

  static GameSettings load(const std::filesystem::path& file);
};

}  // namespace game
