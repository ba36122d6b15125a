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

  void setUp(MainTimeline& ads) override;
  void isConnectionOn(MainTimeline& ads) override;
  void watchNetwork(MainTimeline& ads) override;
  void initAds(MainTimeline& ads) override;
  void startAdvertTick(MainTimeline& ads) override;
  void stopAdvertTick(MainTimeline& ads) override;
  void showSmartBanner(MainTimeline& ads) override;
  void destroyAd(MainTimeline& ads) override;
  void preloadInterstitialAd(MainTimeline& ads) override;
  void showPendingInterstitial(MainTimeline& ads) override;
  void menuShown(MainTimeline& ads) override;
  void walk_fun(MainTimeline& ads) override;
  void hideOffer(MainTimeline& ads) override;
  void rateButtonPressed(MainTimeline& ads) override;
  void privacyButtonPressed(MainTimeline& ads) override;

  void timerFun(MainTimeline& ads);
  void showAdBottomCenter(MainTimeline& ads);
  void banner_new(MainTimeline& ads);
  void playVideo(MainTimeline& ads);
  // The offer's third answer: the offer gives way to a hint card, which holds play as the
  // offer does until a tap closes it.
  void giveHint(MainTimeline& ads);
  void closeHint(MainTimeline& ads);

  bool smartVis1() const { return smartVis1_; }
  bool smartVis2() const { return smartVis2_; }
  bool noticePending(MainTimeline& ads) const;
  const PageAddresses& pages() const { return pages_; }
  const std::optional<GivenHint>& shownHint() const { return shownHint_; }
  const HintTable& hints() const { return hints_.table(); }

 private:
  void onAdvertEvent(MainTimeline& ads, const platform::AdvertEvent& event);
  void handleInterstitialEvent(MainTimeline& ads, const platform::VideoAdvertEvent& event);
  void closeOffer(MainTimeline& ads);
  void hideHintCard(MainTimeline& ads);
  void noticeDue(MainTimeline& ads);
  void setDiagnostic(MainTimeline& ads, const char* text);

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
AdvertsAndPrompts* advertsOf(MainTimeline& ads);

}  // namespace game
