#pragma once
#include <optional>
#include <string>

#include "game/ads/advert_hooks.h"
#include "game/ads/hints/hint_giver.h"
#include "platform/adverts/advert_service.h"
#include "platform/adverts/browser.h"
#include "platform/adverts/rating_prompt.h"
#include "platform/adverts/video_advert_service.h"
#include "platform/time/virtual_clock.h"

namespace game {

struct AdvertPlatform {
  platform::AdvertService& adverts;
  platform::VideoAdvertService& video;
  platform::RatingPrompt& rating;
  platform::Browser& browser;
};

struct PageAddresses {
  std::string walkthrough, privacy, rating;
};

// The advert schedule, the network watch, the walkthrough offer, the rating prompt and the
// pages: when the game asks the platform services for what, and what it does with their
// events. The fields here belong to the main timeline's advert part and live for one run.
class AdvertsAndPrompts : public AdvertHooks {
 public:
  static constexpr double kSecondsBetweenInterstitials = 480;
  static constexpr platform::Millis kNoticeDelayMs = 2000;

  AdvertsAndPrompts(AdvertPlatform platform, PageAddresses pages, HintTable hints = {})
      : p_(platform), pages_(std::move(pages)), hints_(std::move(hints)) {}

  void setUp(Ads& ads) override;
  void isConnectionOn(Ads& ads) override;
  void watchNetwork(Ads& ads) override;
  void initAds(Ads& ads) override;
  void startAdvertTick(Ads& ads) override;
  void stopAdvertTick(Ads& ads) override;
  void showSmartBanner(Ads& ads) override;
  void destroyAd(Ads& ads) override;
  void preloadInterstitialAd(Ads& ads) override;
  void showPendingInterstitial(Ads& ads) override;
  void menuShown(Ads& ads) override;
  void walk_fun(Ads& ads) override;
  void hideOffer(Ads& ads) override;
  void rateButtonPressed(Ads& ads) override;
  void privacyButtonPressed(Ads& ads) override;

  void timerFun(Ads& ads);
  void showAdBottomCenter(Ads& ads);
  void banner_new(Ads& ads);
  void playVideo(Ads& ads);
  // The offer's third answer: the offer gives way to a hint card, which holds play as the
  // offer does until a tap closes it.
  void giveHint(Ads& ads);
  void closeHint(Ads& ads);

  bool smartVis1() const { return smartVis1_; }
  bool smartVis2() const { return smartVis2_; }
  bool noticePending(Ads& ads) const;
  const PageAddresses& pages() const { return pages_; }
  const std::optional<GivenHint>& shownHint() const { return shownHint_; }
  const HintTable& hints() const { return hints_.table(); }

 private:
  void onAdvertEvent(Ads& ads, const platform::AdvertEvent& event);
  void handleInterstitialEvent(Ads& ads, const platform::VideoAdvertEvent& event);
  void closeOffer(Ads& ads);
  void hideHintCard(Ads& ads);
  void noticeDue(Ads& ads);
  void setDiagnostic(Ads& ads, const char* text);

  AdvertPlatform p_;
  PageAddresses pages_;
  bool smartVis1_ = false, smartVis2_ = false;
  std::optional<platform::VideoAdvert> interstitialVideoAd_;
  std::string zoneStr_, cur_app_id_, cur_video_zone_;
  platform::TimerId noticeDelay_;
  bool launchTold_ = false;
  HintGiver hints_;
  std::optional<GivenHint> shownHint_;
};

// The advert part of the main timeline, or null when it plays without the services.
AdvertsAndPrompts* advertsOf(Ads& ads);

}  // namespace game
