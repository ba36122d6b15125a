#include <functional>

#include "advert_fixture.h"
#include "game/ads/adverts_and_prompts.h"

using AdvertSchedule = AdvertFixture;

// Every reason for play not to be active, one at a time: the game clock and the advert tick
// stand still while it lasts and go on after.
TEST_F(AdvertSchedule, ClockAndAdvertTickHoldWhilePlayIsNotActive) {
  struct Hold {
    const char* name;
    std::function<void()> begin, end;
    bool clockHolds, tickHolds;
  };
  newGameWithAdverts();
  auto script = [this](const char* text) { return [this, text] { run(text); }; };
  const std::vector<Hold> holds = {
      {"sound options open", script("tap mute_btn\nwait 300\n"), script("tap mute_bg.cls\nwait 900\n"), true, true},
      {"background", script("background\n"), script("foreground\n"), true, true},
      {"network missing", script("network off\n"), script("network on\n"), true, true},
      {"walkthrough offer open", script("tap walk_btn\n"), script("tap watch_vid.vidNo_Btn\n"), true, true},
      {"count-down running",
       [this] {
         act([&] {
           overlay().gotoAndStop("adv");
           overlay().clip("ins").stop();  // held where it is, as in the background
         });
       },
       [this] { act([&] { overlay().gotoAndStop("ends"); }); }, true, true},
      {"game won", [this] { ads().f.gameStatus = true; }, [this] { ads().f.gameStatus = false; }, false, true},
  };
  for (const Hold& hold : holds) {
    hold.begin();
    const int seconds = ads().f.timerunss, score = ads().f.score;
    const double countdown = ads().f.timeCnt;
    run("wait 5000\n");
    EXPECT_EQ(ads().f.timerunss == seconds, hold.clockHolds) << hold.name;
    EXPECT_EQ(ads().f.score == score, hold.clockHolds) << hold.name;
    EXPECT_EQ(ads().f.timeCnt == countdown, hold.tickHolds) << hold.name;
    hold.end();
    const int after = ads().f.timerunss;
    const double countdownAfter = ads().f.timeCnt;
    run("wait 3000\n");
    EXPECT_GE(ads().f.timerunss, after + 2) << hold.name << ": the clock goes on";
    EXPECT_LE(ads().f.timeCnt, countdownAfter - 2) << hold.name << ": the tick goes on";
  }
}

// 480 counted seconds, then the count-down, the interstitial, and 480 more; held seconds in
// between do not count.
TEST_F(AdvertSchedule, InterstitialFollowsEvery480ActiveSeconds) {
  newGameWithAdverts();
  run("expect services.bannerShown true\nexpect Ads.timeCnt 479\nexpect nMc.frame 1\n");
  run("wait 200000\ntap mute_btn\nwait 30000\ntap mute_bg.cls\nwait 900\n");  // 30 s held
  run("background\nwait 60000\nforeground\n");                            // 60 s held
  const double left = ads().f.timeCnt;
  run("wait " + std::to_string(static_cast<int>(left - 1) * 1000) + "\n");
  run("expect nMc.frame 1\nexpect services.interstitialsShown 1\nwait 1000\nexpect nMc.label adv\n"
      "expect Ads.timeCnt 480\n");
  const int clockAtCountdown = ads().f.timerunss;
  run("wait 2000\nexpect nMc.label ends\nexpect services.interstitialShowing true\n"
      "expect services.interstitialsShown 2\n");
  EXPECT_EQ(ads().f.timerunss, clockAtCountdown) << "the clock stands still under the count-down";
  run("wait 10000\nexpect Ads.timeCnt 480\n");  // the card in front holds the tick too
  // The back key closes the card, not the game under it.
  run("key Escape\nexpect services.interstitialShowing false\nwait 10000\nexpect Ads.timeCnt 470\n");
  EXPECT_FALSE(session->lifecycle.closeRequested());
  // The dismissed card's successor is loaded, ready for the next count-down.
  run("expect services.interstitialReady true\n");
}

TEST_F(AdvertSchedule, ContinuedGameResumesTheCountdown) {
  newGameWithAdverts();
  run("wait 99000\nexpect Ads.timeCnt 380\nbackground\nquit\n");
  start();
  toMenuPastAdvert();
  run("tap loadbtn\nexpect Ads.timeCnt 380\nwait 379000\nexpect nMc.frame 1\nwait 1000\nexpect nMc.label adv\n");
}

// Sent to the background at frame 40 the count-down waits there; past frame 88 it runs out.
TEST_F(AdvertSchedule, CountdownHoldsInTheBackgroundUpToFrame88) {
  newGameWithAdverts();
  for (const int frame : {40, 90}) {
    act([&] { ads().f.timeCnt = 1; });
    run("wait 1000\nexpect nMc.label adv\n");
    while (overlay().findClip("ins") && overlay().clip("ins").currentFrame() < frame) run("wait 20\n");
    run("background\nwait 5000\n");
    if (frame == 40) {
      run("expect nMc.ins.frame 40\nexpect Ads.adStatus true\nforeground\nwait 1000\nexpect nMc.label adv\n"
          "wait 1000\nexpect nMc.label ends\n");
    } else {
      run("expect nMc.label ends\nexpect Ads.adStatus false\nforeground\n");
    }
    run("advert close\n");
  }
}

TEST_F(AdvertSchedule, CountdownWithoutALoadedInterstitialShowsNothing) {
  // The successor of the loader's card goes unfilled, so nothing is ready at the count-down.
  run("wait 10100\nadverts nofill\nadvert close\ntap play_btn\ntap next_btn\nwait 1000\n");
  act([&] { ads().f.timeCnt = 1; });
  run("wait 1000\nexpect nMc.label adv\nwait 2500\nexpect nMc.label ends\n"
      "expect services.interstitialShowing false\nexpect services.interstitialsShown 1\n");
  const double after = ads().f.timeCnt;
  EXPECT_GE(after, 478) << "counting goes on from the 480 set when the count-down began";
  run("wait 3000\n");
  EXPECT_EQ(ads().f.timeCnt, after - 3);
}

TEST_F(AdvertSchedule, BannerOpensTheWalkthroughAndSoundOptionsRemoveItForGood) {
  newGameWithAdverts();
  run("tapxy 240 788\n");  // the banner strip, over the bottom edge of the bar
  EXPECT_EQ(services()["opened"], nlohmann::json::array({session->adverts.pages().walkthrough}));
  run("expect services.bannerShown true\ntap mute_btn\nwait 300\nexpect services.bannerShown false\n"
      "tap mute_bg.cls\nwait 5000\nexpect services.bannerShown false\n");
}

TEST_F(AdvertSchedule, EndPageRemovesTheBannerAndTheTickRunsIdleOffTheRooms) {
  newGameWithAdverts();
  act([&] {
    ads().f.gameStatus = true;
    ads().adverts.stopAdvertTick(ads());
    ads().gotoAndStop("finalpages");
  });
  run("wait 1000\nexpect services.bannerShown false\ntap again_btn\nexpect frame playpage\n");
  // A tick left running from a game, and network notices, at a screen without the overlay.
  act([&] { ads().adverts.startAdvertTick(ads()); });
  run("wait 5000\nnetwork off\nwait 3000\nnetwork on\nexpect popUp.visible false\n");
}

// The banner falls back to the standard size when the smart one is not filled.
TEST_F(AdvertSchedule, UnfilledBannerFallsBackAndReportsFail) {
  toMenuPastAdvert();
  run("adverts nofill\ntap play_btn\ntap next_btn\nwait 350\nexpect ftxt.text Fail\n");
  auto* adverts = game::advertsOf(ads());
  ASSERT_TRUE(adverts);
  EXPECT_FALSE(adverts->smartVis1());
  EXPECT_TRUE(adverts->smartVis2());
  run("adverts fill\nwait 350\nexpect ftxt.text success\nexpect services.bannerShown true\n");
}

// The interstitial card and the app's background are two reasons to hold play, each ended
// by its own event: whatever order they come and go in, play runs only with neither.
TEST_F(AdvertSchedule, TheCardAndTheBackgroundHoldPlayEachUntilItsOwnEnd) {
  struct Step {
    const char* commands;
    bool runs;  // the clock, the score and the advert tick count in the 3 s after
  };
  struct Case {
    const char* name;
    int awayAtFrame;  // sent to the background when the count-down reaches this frame; 0: not
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"focus lost and regained behind the card",
       0,
       {{"", false}, {"background\n", false}, {"foreground\n", false}, {"advert close\n", true}}},
      {"the card closed while the app is away",
       0,
       {{"background\n", false}, {"advert close\n", false}, {"foreground\n", true}}},
      {"the count-down runs out while the app is away",
       90,
       {{"", false}, {"foreground\n", false}, {"advert close\n", true}}},
  };
  newGameWithAdverts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    act([&] { ads().f.timeCnt = 1; });
    run("wait 1000\nexpect nMc.label adv\n");
    if (c.awayAtFrame) {
      while (overlay().clip("ins").currentFrame() < c.awayAtFrame) run("wait 20\n");
      run("background\n");
    }
    run("wait 3000\nexpect services.interstitialShowing true\n");
    for (const Step& step : c.steps) {
      run(step.commands);
      const int seconds = ads().f.timerunss, score = ads().f.score;
      const double countdown = ads().f.timeCnt;
      run("wait 3000\n");
      SCOPED_TRACE(step.commands);
      EXPECT_EQ(ads().f.timerunss > seconds, step.runs);
      EXPECT_EQ(ads().f.score > score, step.runs);
      EXPECT_EQ(ads().f.timeCnt < countdown, step.runs);
      EXPECT_EQ(musicPlaying(), step.runs);
    }
  }
}
