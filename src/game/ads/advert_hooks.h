#pragma once

namespace game {

class Ads;

// Where the advert schedule, the network watch, the walkthrough offer and the rating and
// browser services join the shell. The shell calls these at the moments the screens name;
// this base does nothing, so a shell without those services plays on.
class AdvertHooks {
 public:
  virtual ~AdvertHooks() = default;
  virtual void setUp(Ads&) {}                  // construction: advert, rating and video services
  virtual void isConnectionOn(Ads&) {}         // the network check
  virtual void watchNetwork(Ads&) {}           // subscribe to network-change notices
  virtual void initAds(Ads&) {}                // new game: countdown from 480 and start the tick
  virtual void startAdvertTick(Ads&) {}        // continued game: start the tick
  virtual void stopAdvertTick(Ads&) {}         // the exit
  virtual void showSmartBanner(Ads&) {}
  virtual void destroyAd(Ads&) {}
  virtual void preloadInterstitialAd(Ads&) {}
  virtual void showPendingInterstitial(Ads&) {}
  virtual void menuShown(Ads&) {}              // the menu is on screen
  virtual void walk_fun(Ads&) {}               // the walkthrough button
  virtual void hideOffer(Ads&) {}              // an entry that hides the walkthrough offer
  virtual void rateButtonPressed(Ads&) {}      // every rate button
  virtual void privacyButtonPressed(Ads&) {}   // the privacy-policy button
};

}  // namespace game
