/*
 * Plays the part of an advert network with clock timers: a request waits a fixed delay, then the
 * fill switch decides between a card and a failure event. Banner and interstitial run apart. The
 * banner is tracked by its pending timer, the interstitial by a state that goes None, Loading,
 * Ready, Showing and back to None, and that state decides which calls are refused.
 */
#include "platform/adverts/house_adverts.h"

#include "platform/adverts/house_overlay.h"

namespace platform {

HouseAdverts::HouseAdverts(Runtime& runtime, const ServiceSwitches& switches, ServiceLog& log, Browser& browser,
                           std::string bannerAddress)
    : runtime_(runtime), switches_(switches), log_(log), browser_(browser), bannerAddress_(std::move(bannerAddress)) {}

void HouseAdverts::showBanner(BannerSize) {
  if (!supported()) return;
  ++log_.bannersAsked;
  // Asking again restarts the wait, so two quick requests end in one banner and one event.
  runtime_.clock().cancel(bannerLoad_);
  bannerLoad_ = later(runtime_, kBannerLoadMs, [this] { bannerLoaded(); });
}

void HouseAdverts::bannerLoaded() {
  bannerLoad_ = {};
  // The switch is read when the load ends, not when it was asked for. A failed load leaves a
  // banner already on screen as it is.
  if (!switches_.fill) {
    report({AdvertEvent::Type::FailedToReceive, false, "no fill"});
    return;
  }
  Clip& banner = houseCard(runtime_, "banner");
  // The cards are made when first shown, so start-up does not wait for their pictures.
  wireHouseControl(banner, "open", [this] {
    browser_.open(bannerAddress_);
    report({AdvertEvent::Type::LeftApplication});
  });
  // Each new banner shows the next tip.
  tip_ = tip_ % banner.totalFrames() + 1;
  banner.gotoAndStop(tip_);
  banner.visible = true;
  log_.bannerShown = true;
  ++log_.bannersShown;
  report({AdvertEvent::Type::Received, false});
}

void HouseAdverts::removeBanner() {
  if (!supported()) return;
  runtime_.clock().cancel(bannerLoad_);
  bannerLoad_ = {};
  // Asks the stage for the overlay directly, as houseCard would make it just to hide a banner.
  if (Clip* overlay = runtime_.stage().overlay()) overlay->object("banner").visible = false;
  log_.bannerShown = false;
}

bool HouseAdverts::loadInterstitial(const std::string&, bool showWhenLoaded) {
  if (!supported()) return false;
  // A Ready card may be loaded over: the state falls back to Loading, and interstitialReady is
  // false until the new load ends.
  if (interstitial_ == Interstitial::Loading || interstitial_ == Interstitial::Showing) return false;
  ++log_.interstitialsAsked;
  interstitial_ = Interstitial::Loading;
  later(runtime_, kInterstitialLoadMs, [this, showWhenLoaded] { interstitialLoaded(showWhenLoaded); });
  return true;
}

void HouseAdverts::interstitialLoaded(bool showWhenLoaded) {
  if (!switches_.fill) {
    interstitial_ = Interstitial::None;
    report({AdvertEvent::Type::FailedToReceive, true, "no fill"});
    return;
  }
  interstitial_ = Interstitial::Ready;
  report({AdvertEvent::Type::Received, true});
  if (showWhenLoaded) present();
}

void HouseAdverts::showInterstitial() {
  if (supported() && interstitial_ == Interstitial::Ready) present();
}

void HouseAdverts::present() {
  interstitial_ = Interstitial::Showing;
  Clip& card = houseCard(runtime_, "interstitial");
  wireHouseControl(card.object("closeBtn"), "close", [this] { closeInterstitial(); });
  // Frames count from 1: with three frames card_ runs 1, 2, 3, then 3 % 3 + 1 = 1.
  card_ = card_ % card.totalFrames() + 1;
  card.gotoAndStop(card_);
  card.visible = true;
  log_.interstitialShowing = true;
  ++log_.interstitialsShown;
  later(runtime_, 0, [this] { report({AdvertEvent::Type::ScreenPresented}); });
}

bool HouseAdverts::closeInterstitial() {
  if (interstitial_ != Interstitial::Showing) return false;
  interstitial_ = Interstitial::None;
  houseCard(runtime_, "interstitial").visible = false;
  log_.interstitialShowing = false;
  // The state is already None when this event arrives, so a handler may load the next interstitial
  // at once.
  later(runtime_, 0, [this] { report({AdvertEvent::Type::ScreenDismissed}); });
  return true;
}

}  // namespace platform
