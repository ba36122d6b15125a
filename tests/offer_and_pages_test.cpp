#include <fstream>

#include "advert_fixture.h"
#include "platform/adverts/browser.h"

class OfferAndPages : public AdvertFixture {
 protected:
  // Restarts the app with a rating page set: without one there is nothing to rate on.
  void rateAt(const std::string& address) {
    std::filesystem::create_directories(dataDir);
    settingsFile = dataDir / "settings.json";
    std::ofstream(*settingsFile) << nlohmann::json{{"ratingUrl", address}}.dump();
    start();
  }
  static constexpr const char* kRatingPage = "https://example.org/rate";
};

TEST_F(OfferAndPages, OneVideoAdvertPerRunThenThePageAtOnce) {
  newGameWithAdverts();
  const std::string page = session->adverts.pages().walkthrough;
  EXPECT_EQ(page.rfind("file://", 0), 0u) << "the walkthrough shipped with the game";
  run("tap walk_btn\nexpect watch_vid.visible true\nexpect MyVar.Hint_clicked true\n");
  EXPECT_FALSE(musicPlaying());
  run("tap watch_vid.vid_Btn\nexpect services.videosAsked 1\nexpect watch_vid.visible true\n"
      "wait 900\nexpect services.videoShowing true\n");
  EXPECT_FALSE(driver->runLine("advert close")) << "the video cannot be closed before its count-down ends";
  // Escape must neither dismiss the video nor pass through it as a request to quit the game.
  run("key Escape\nexpect services.videoShowing true\n");
  EXPECT_FALSE(session->lifecycle.closeRequested());
  // With the 900 waited earlier, about 5900 ms have now passed since the video was accepted, so
  // the same close that was refused above goes through.
  run("wait 5000\nadvert close\nwait 10\nexpect watch_vid.visible false\nexpect MyVar.screenDismiss true\n"
      "expect MyVar.Hint_clicked false\n");
  // Comparing the whole array also shows that the page was not opened early or twice.
  EXPECT_EQ(services()["opened"], nlohmann::json::array({page}));
  EXPECT_TRUE(musicPlaying()) << "back in front with the offer settled";
  // The second acceptance opens the page straight away.
  run("tap walk_btn\ntap watch_vid.vid_Btn\nexpect watch_vid.visible false\nexpect services.videosAsked 1\n");
  EXPECT_EQ(services()["opened"].size(), 2u);
}

TEST_F(OfferAndPages, AcceptanceWithoutAnAdvertOpensThePage) {
  newGameWithAdverts();
  // The wait gives the failed request time to settle. Unlike after a watched video, screenDismiss
  // stays false.
  run("adverts nofill\ntap walk_btn\ntap watch_vid.vid_Btn\nwait 900\nexpect watch_vid.visible false\n"
      "expect MyVar.Hint_clicked false\nexpect MyVar.screenDismiss false\nexpect services.videoShowing false\n");
  EXPECT_EQ(services()["opened"].size(), 1u);
}

// Declining while the video is still on its way withdraws it: nothing shows, nothing opens.
TEST_F(OfferAndPages, DecliningWhileTheVideoLoadsCancelsIt) {
  newGameWithAdverts();
  run("tap walk_btn\ntap watch_vid.vid_Btn\nwait 300\ntap watch_vid.vidNo_Btn\nwait 3000\n"
      "expect services.videoShowing false\nexpect services.videosShown 0\nexpect MyVar.screenDismiss false\n");
  EXPECT_TRUE(services()["opened"].empty());
  EXPECT_TRUE(musicPlaying());
  // The next acceptance asks afresh and plays.
  run("tap walk_btn\ntap watch_vid.vid_Btn\nwait 900\nexpect services.videoShowing true\n");
}

TEST_F(OfferAndPages, DecliningRestartsTheMusicUnlessSwitchedOff) {
  newGameWithAdverts();
  run("tap walk_btn\ntap watch_vid.vidNo_Btn\nexpect watch_vid.visible false\nexpect MyVar.Hint_clicked false\n");
  EXPECT_TRUE(musicPlaying());
  // The music is switched off in the mute panel, so the second refusal must leave it silent where
  // the first one restarted it.
  run("tap mute_btn\nwait 300\ntap mute_bg.bg_snd\ntap mute_bg.cls\nwait 900\n");
  run("tap walk_btn\ntap watch_vid.vidNo_Btn\n");
  EXPECT_FALSE(musicPlaying());
  EXPECT_TRUE(services()["opened"].empty());
}

TEST_F(OfferAndPages, WithoutVideoAdvertsWatchOpensTheWalkthroughAtOnce) {
  newGameWithAdverts();
  // No wait stands between the tap and the checks: with videos unsupported nothing is requested,
  // so there is no answer to wait for.
  run("adverts unsupported\ntap walk_btn\ntap watch_vid.vid_Btn\nexpect watch_vid.visible false\n"
      "expect MyVar.Hint_clicked false\nexpect services.videosAsked 0\n");
  ASSERT_EQ(services()["opened"].size(), 1u);
  EXPECT_NE(services()["opened"][0].get<std::string>().find("walkthrough"), std::string::npos);
}

// Leaving an open offer by a room entry that hides it counts as declining it.
TEST_F(OfferAndPages, WalkingAwayFromTheOfferLetsPlayGoOn) {
  newGameWithAdverts();
  run("tap Right_btn\ntap walk_btn\n");
  act([&] { ads().gotoAndStop("main"); });
  run("expect watch_vid.visible false\nexpect MyVar.Hint_clicked false\nexpect MyVar.yes_Clicked false\n");
  // Three seconds of waiting must add at least two to the counter, which leaves room for a tick
  // cut off at either end.
  const int seconds = ads().f.timerunss;
  run("wait 3000\n");
  EXPECT_GE(ads().f.timerunss, seconds + 2);
  EXPECT_TRUE(musicPlaying());
}

TEST_F(OfferAndPages, RateAndPrivacyButtonsOpenTheirPages) {
  rateAt(kRatingPage);
  toMenuPastAdvert();
  run("tap privacy_btn\ntap rateBtn\n");
  const nlohmann::json pages = services()["opened"];
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], session->adverts.pages().privacy);
  EXPECT_EQ(pages[1], kRatingPage);
  run("tap play_btn\ntap next_btn\ntap mute_btn\nwait 300\ntap mute_bg.rateBtn\n");
  act([&] { ads().gotoAndStop("finalpages"); });
  run("tap rateBtn\n");
  EXPECT_EQ(services()["opened"].size(), 4u);
  EXPECT_EQ(services()["opened"][3], kRatingPage);
}

// With no rating page set nothing offers a rating: every rate button is hidden and the
// prompt never shows, not even on the third launch.
TEST_F(OfferAndPages, WithoutARatingPageNothingOffersToRate) {
  for (int launch = 1; launch <= 3; ++launch) {
    start();
    run("wait 10100\nexpect services.ratingShowing false\n");
  }
  run("expect rateBtn.visible false\nadvert close\ntap play_btn\nexpect rateBtn.visible false\ntap next_btn\n"
      "tap mute_btn\nwait 300\nexpect mute_bg.rateBtn.visible false\n");
  act([&] { ads().gotoAndStop("finalpages"); });
  run("expect rateBtn.visible false\n");
  EXPECT_EQ(services()["ratingPromptsShown"], 0);
  EXPECT_TRUE(services()["opened"].empty());
}

// The prompt offers itself on the third launch. "Rate Now" and "Don't ask again" are
// remembered for good; "Ask Me Later" starts the count afresh, so it asks three launches on.
TEST_F(OfferAndPages, RatingPromptOnTheThirdLaunch) {
  struct Case {
    const char* choose;    // the button pressed on the prompt
    int asksAgainOnLaunch;  // counted from the answer; 0: not in the next four
    bool opensTheRatingPage;
  };
  const Case cases[] = {{"never_btn", 0, false}, {"rate_btn", 0, true}, {"later_btn", 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choose);
    std::filesystem::remove(dataDir / "rating.json");
    for (int launch = 1; launch <= 3; ++launch) {
      rateAt(kRatingPage);
      run("wait 10100\n");
      EXPECT_EQ(services()["ratingShowing"], launch == 3) << "launch " << launch;
    }
    platform::Clip& prompt = session->runtime.stage().overlay()->clip("rating");
    EXPECT_EQ(prompt.text("title_txt").text, "Rate This App");
    EXPECT_EQ(prompt.text("msg_txt").text, "If you like this app, please rate it!");
    EXPECT_EQ(prompt.clip("never_btn").text("label_txt").text, "Don't ask again");
    // Tapped where the player taps it.
    const platform::Rect box = prompt.object(c.choose).boundsIn(nullptr);
    session->tap(box.centre());
    EXPECT_FALSE(services()["ratingShowing"]);
    EXPECT_EQ(services()["opened"] == nlohmann::json::array({kRatingPage}), c.opensTheRatingPage);
    for (int launch = 1; launch <= 4; ++launch) {
      start();
      run("wait 10100\n");
      EXPECT_EQ(services()["ratingShowing"], launch == c.asksAgainOnLaunch) << "launch " << launch;
      if (launch == c.asksAgainOnLaunch) break;
    }
  }
}

// At the third launch the prompt stands over the loader's interstitial: the back key closes
// the front-most card first, then the one beneath, and only then the app.
TEST_F(OfferAndPages, TheBackKeyClosesTheFrontMostCardFirst) {
  for (int launch = 1; launch <= 3; ++launch) {
    rateAt(kRatingPage);
    run("wait 10100\n");
  }
  run("expect services.ratingShowing true\nexpect services.interstitialShowing true\n");
  run("key Escape\nexpect services.ratingShowing false\nexpect services.interstitialShowing true\n");
  run("key Escape\nexpect services.interstitialShowing false\n");
  EXPECT_FALSE(session->lifecycle.closeRequested());
  run("key Escape\n");
  EXPECT_TRUE(session->lifecycle.closeRequested());
}

TEST_F(OfferAndPages, AdvertsOffPlaysWithoutAnyOfThem) {
  settingsFile = dataDir / "settings.json";
  std::filesystem::create_directories(dataDir);
  std::ofstream(*settingsFile) << R"({"adverts": "off", "ratingUrl": "https://example.org/rate"})";
  start();
  run("wait 10100\nexpect services.interstitialShowing false\ntap play_btn\ntap next_btn\nwait 1000\n"
      "expect services.bannerShown false\n");
  // No count-down either: nothing would follow it, and it would hold the clock for nothing.
  act([&] { ads().f.timeCnt = 1; });
  const int seconds = ads().f.timerunss;
  run("wait 4000\nexpect nMc.frame 1\nexpect services.interstitialShowing false\n");
  EXPECT_EQ(ads().f.timerunss, seconds + 4);
  run("tap walk_btn\ntap watch_vid.vid_Btn\nwait 1000\nexpect watch_vid.visible false\n"
      "tap mute_btn\nwait 300\ntap mute_bg.rateBtn\n");
  const nlohmann::json s = services();
  EXPECT_EQ(s["bannersAsked"], 0);
  EXPECT_EQ(s["interstitialsAsked"], 0);
  EXPECT_EQ(s["videosAsked"], 0);
  ASSERT_EQ(s["opened"].size(), 2u);
  EXPECT_NE(s["opened"][0].get<std::string>().find("walkthrough"), std::string::npos);
  EXPECT_EQ(s["opened"][1], "https://example.org/rate");
}

// A game run from the build tree (scripts/play.sh) opens pages that are there: each shipped
// page's address names a file that exists, and the browser lets it through.
TEST_F(OfferAndPages, ShippedPagesExistWhereTheGameOpensThem) {
  const auto fileOf = [](const std::string& address) {
    std::string path;
    for (size_t i = std::string("file://").size(); i < address.size(); ++i) {
      if (address[i] == '%' && i + 2 < address.size()) {
        path += static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        path += address[i];
      }
    }
    return std::filesystem::path(path);
  };
  const game::PageAddresses& pages = session->adverts.pages();
  for (const std::string& address : {pages.walkthrough, pages.privacy}) {
    ASSERT_EQ(address.rfind("file://", 0), 0u) << address;
    EXPECT_TRUE(std::filesystem::is_regular_file(fileOf(address))) << address;
    EXPECT_TRUE(session->browser->policy().allows(address)) << address;
  }
  // The walkthrough's pictures lie beside it.
  EXPECT_TRUE(std::filesystem::is_regular_file(fileOf(pages.walkthrough).parent_path() / "step-1.png"));
}

TEST(Browser, OpensOnlyWebAddressesAndTheGamesOwnPages) {
  const auto pages = std::filesystem::temp_directory_path() / ("qb-pages-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pages / "walkthrough");
  std::filesystem::create_directories(pages.string() + "-other");
  std::ofstream(pages.string() + "-other/x.html") << "<p>not ours</p>";
  platform::RecordingBrowser browser{platform::AddressPolicy(pages)};
  const std::string inside = browser.policy().shippedPage("walkthrough/index.html");
  const struct {
    std::string address;
    bool opens;
  } cases[] = {
      {"https://example.org/walkthrough", true},
      {"HTTP://example.org/", true},
      {inside, true},
      {inside + "#step-3", true},
      {"file://" + pages.string() + "/../../etc/passwd", false},
      // A sibling whose name begins with the folder's: the same prefix, another folder.
      {"file://" + pages.string() + "-other/x.html", false},
      {"file://" + pages.string() + "/walkthrough/" + std::string(platform::kMaxAddressBytes, 'a'), false},
      {"https://", false},
      {"https:///walkthrough", false},
      {"https://example.org/\nx", false},
      {"file://" + pages.string() + "%2F..%2F..%2Fetc%2Fpasswd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https:", false},
      {"", false},
      {"mailto:someone@example.org", false},
      {"-h", false},
  };
  for (const auto& c : cases) EXPECT_EQ(browser.open(c.address), c.opens) << c.address;
  EXPECT_EQ(browser.opened.size(), 4u);
  std::filesystem::remove_all(pages);
  std::filesystem::remove_all(pages.string() + "-other");
}
