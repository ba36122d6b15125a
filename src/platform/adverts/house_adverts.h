#pragma once
#include "platform/adverts/advert_service.h"
#include "platform/adverts/browser.h"
#include "platform/adverts/service_switches.h"
#include "platform/runtime.h"

namespace platform {

// Banners and interstitials drawn by the game itself: no network, no account, nothing that
// tracks anyone. The banner is a strip of tips at the bottom (a tap on it opens the
// walkthrough page, which counts as leaving the app); the interstitial is a full-screen card
// about another room with a close control. The card is drawn in the game's own window, so
// it tells the game of itself by its events (presented, dismissed) and leaves the app's
// lifecycle to the window: closing it while the window is away does not bring the app back.
class HouseAdverts : public AdvertService {
 public:
  static constexpr Millis kBannerLoadMs = 300;
  static constexpr Millis kInterstitialLoadMs = 600;

  HouseAdverts(Runtime& runtime, const ServiceSwitches& switches, ServiceLog& log, Browser& browser,
               std::string bannerAddress);

  bool supported() const override { return switches_.supported; }
  // House banners need no unit identifier.
  void initialise(const std::string&) override {}
  void showBanner(BannerSize size) override;
  void removeBanner() override;
  bool loadInterstitial(const std::string& unitId, bool showWhenLoaded) override;
  bool interstitialReady() const override { return interstitial_ == Interstitial::Ready; }
  void showInterstitial() override;

  // The interstitial's close control; false when no interstitial is showing.
  bool closeInterstitial();
  bool interstitialShowing() const { return interstitial_ == Interstitial::Showing; }

 private:
  enum class Interstitial { None, Loading, Ready, Showing };
  void bannerLoaded();
  void interstitialLoaded(bool showWhenLoaded);
  void present();

  Runtime& runtime_;
  const ServiceSwitches& switches_;
  ServiceLog& log_;
  Browser& browser_;
  std::string bannerAddress_;
  TimerId bannerLoad_;
  int tip_ = 0;
  Interstitial interstitial_ = Interstitial::None;
  int card_ = 0;
};

}  // namespace platform
