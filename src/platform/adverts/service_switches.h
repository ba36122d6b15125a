#pragma once
#include <string>

namespace platform {

// What the house advert services are told to do (the settings file, the headless driver's
// `adverts` command) and what they have done, for the driver's `state`.
struct ServiceSwitches {
  bool supported = true;  // false: every service reports unsupported
  bool fill = true;       // false: every request goes unfilled
};

struct ServiceLog {
  bool bannerShown = false, interstitialShowing = false, videoShowing = false, ratingShowing = false;
  int bannersAsked = 0, bannersShown = 0;
  int interstitialsAsked = 0, interstitialsShown = 0;
  int videosAsked = 0, videosShown = 0;
  int ratingPromptsShown = 0;
};

}  // namespace platform
