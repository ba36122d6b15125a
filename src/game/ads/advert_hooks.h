#pragma once

namespace game {

class MainTimeline;

// Where the advert schedule, the network watch, the walkthrough offer and the rating and
// browser services join the shell. The shell calls these at the moments the screens name;
// this base does nothing, so a shell without those services plays on.
class AdvertHooks {
 public:
  virtual ~AdvertHooks() = default;
  virtual void setUp(MainTimeline&) {}                  // construction: advert, rating and video services
  virtual void isConnectionOn(MainTimeline&) {}         // the network check
  virtual void watchNetwork(MainTimeline&) {}           // subscribe to network-change notices
  virtual void initAds(MainTimeline&) {}                // new game: countdown from 480 and start the tick
  virtual void startAdvertTick(MainTimeline&) {}        // continued game: start the tick
  virtual void stopAdvertTick(MainTimeline&) {}         // the exit
  virtual void showSmartBanner(MainTimeline&) {}
  virtual void destroyAd(MainTimeline&) {}
  virtual void preloadInterstitialAd(MainTimeline&) {}
  virtual void showPendingInterstitial(MainTimeline&) {}
  virtual void menuShown(MainTimeline&) {}              // the menu is on screen
  virtual void walk_fun(MainTimeline&) {}               // the walkthrough button
  virtual void hideOffer(MainTimeline&) {}              // an entry that hides the walkthrough offer
  virtual void rateButtonPressed(MainTimeline&) {}      // every rate button
  virtual void privacyButtonPressed(MainTimeline&) {}   // the privacy-policy button
};

}  // namespace game
