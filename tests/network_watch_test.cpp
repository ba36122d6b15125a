#include <fstream>

#include "advert_fixture.h"
#include "game/ads/adverts_and_prompts.h"

using NetworkWatch = AdvertFixture;

// The notice comes 2 s after the network is lost, and only if it is still missing then;
// music plays exactly when the network is there.
TEST_F(NetworkWatch, NoticeShowsOnlyIfTheNetworkIsStillMissing) {
  struct Case {
    int lostAt, backAt;  // ms from the start of the case; backAt -1: not back
  };
  newGameWithAdverts();
  for (const Case c : {Case{0, -1}, Case{0, 500}, Case{0, 1990}, Case{300, 2100}, Case{0, 2500}}) {
    const std::string name = std::to_string(c.lostAt) + "/" + std::to_string(c.backAt);
    std::vector<std::pair<int, std::string>> events = {{c.lostAt, "network off"}};
    if (c.backAt >= 0) events.push_back({c.backAt, "network on"});
    const int checkAt = c.lostAt + 2000 + 10;
    int now = 0;
    bool checked = false;
    auto check = [&] {
      const bool missing = c.backAt < 0 || c.backAt > checkAt;
      EXPECT_EQ(ads().object("popUp").visible, missing) << name;
      EXPECT_EQ(musicPlaying(), !missing) << name;
      EXPECT_EQ(ads().my.monVal, missing) << name;
      checked = true;
    };
    for (const auto& [at, command] : events) {
      if (!checked && at > checkAt) {
        run("wait " + std::to_string(checkAt - now) + "\n");
        now = checkAt;
        check();
      }
      run("wait " + std::to_string(at - now) + "\n" + command + "\n");
      now = at;
    }
    if (!checked) {
      run("wait " + std::to_string(checkAt - now) + "\n");
      check();
    }
    // Whatever happened, once the network is back the notice is gone and nothing is pending.
    run("network on\nwait 3000\nexpect popUp.visible false\nexpect services.noticePending false\n");
    EXPECT_TRUE(musicPlaying()) << name;
  }
}

TEST_F(NetworkWatch, LossBeforeAnyGameIsIgnoredAndPlayBringsBannerAndMusicBack) {
  toMenuPastAdvert();
  run("network off\nwait 3000\nexpect popUp.visible false\nexpect MyVar.monVal false\nnetwork on\n");
  run("tap play_btn\ntap next_btn\nwait 1000\n");
  const int asked = services()["bannersAsked"];
  run("network off\nwait 1000\nexpect popUp.visible false\n");
  // Every room change checks again; one notice is pending however often the check fails.
  run("tap Right_btn\ntap Left_btn\nexpect services.noticePending true\nwait 1000\nexpect popUp.visible true\n");
  EXPECT_FALSE(musicPlaying());
  run("wait 10000\nnetwork on\nexpect popUp.visible false\nwait 400\nexpect services.bannerShown true\n");
  EXPECT_GT(services()["bannersAsked"].get<int>(), asked);
  EXPECT_TRUE(musicPlaying());
}

// With no interface information the network counts as there; an empty list keeps the last
// verdict.
TEST_F(NetworkWatch, WhatTheInterfaceListSays) {
  struct Case {
    const char* name;
    std::function<void(platform::ScriptedNetworkInfo&)> atStart, inPlay;
    bool noticeInPlay;
  };
  const auto online = [](platform::ScriptedNetworkInfo& n) { n.setOnline(true); };
  const Case cases[] = {
      {"no information", [](auto& n) { n.setUnsupported(); }, [](auto& n) { n.setUnsupported(); }, false},
      {"empty from the start", [](auto& n) { n.setEmpty(); }, [](auto& n) { n.setEmpty(); }, true},
      {"empty after a good list", online, [](auto& n) { n.setEmpty(); }, false},
      {"inactive", online, [](auto& n) { n.setOnline(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.atStart(network);
    start();
    newGameWithAdverts();
    act([&] { c.inPlay(network); });
    run("tap Right_btn\nwait 2500\n");
    EXPECT_EQ(ads().object("popUp").visible, c.noticeInPlay) << c.name;
    network.setOnline(true);
  }
}

TEST_F(NetworkWatch, NoticeButtonSavesAndClosesTheApp) {
  newGameWithAdverts();
  run("wait 5000\nnetwork off\nwait 2500\ntap popUp.okBtn\n");
  EXPECT_TRUE(session->lifecycle.closeRequested());
  ASSERT_TRUE(std::filesystem::exists(recordFile()));
  start();
  toMenuPastAdvert();
  run("expect loadbtn.visible true\ntap loadbtn\n");
  EXPECT_GE(ads().f.timerunss, 5);
}

// The network matters only to the advert services: with them off the game never shows the
// notice and plays on offline, clock and music included.
TEST_F(NetworkWatch, OfflinePlayDependsOnTheAdverts) {
  for (const bool advertsOff : {false, true}) {
    SCOPED_TRACE(advertsOff ? "adverts off" : "house adverts");
    std::filesystem::create_directories(dataDir);
    settingsFile = dataDir / "settings.json";
    std::ofstream(*settingsFile) << (advertsOff ? R"({"adverts": "off"})" : R"({"adverts": "house"})");
    start();
    if (advertsOff) run("wait 10100\ntap play_btn\ntap next_btn\nexpect frame main\nwait 1000\n");
    else newGameWithAdverts();
    const int before = ads().f.timerunss;
    run("network off\nwait 2500\ntap Right_btn\nwait 2500\n");
    EXPECT_EQ(ads().object("popUp").visible, !advertsOff);
    EXPECT_EQ(ads().my.monVal, !advertsOff);
    EXPECT_EQ(musicPlaying(), advertsOff);
    EXPECT_EQ(ads().f.timerunss > before + 3, advertsOff);
    run("network on\nwait 500\nexpect popUp.visible false\n");
    EXPECT_TRUE(musicPlaying());
  }
}

// Each loss waits its own two seconds, however soon it follows a return.
TEST_F(NetworkWatch, ALossAfterAShortReturnWaitsItsOwnFullDelay) {
  newGameWithAdverts();
  run("network off\nwait 500\nnetwork on\nwait 900\nnetwork off\n");  // the second loss at 1.4 s
  run("wait 1990\nexpect popUp.visible false\nwait 20\nexpect popUp.visible true\n");
}

// The notice belongs to the room views: never on the end page, which it would cover.
TEST_F(NetworkWatch, NoNoticeOnTheEndPage) {
  newGameWithAdverts();
  run("network off\nwait 2500\nexpect popUp.visible true\n");
  act([&] { ads().gotoAndStop("finalpages"); });
  run("expect popUp.visible false\nwait 3000\nnetwork on\nnetwork off\nwait 3000\nexpect popUp.visible false\n");
  EXPECT_TRUE(ads().object("again_btn").visible);
}
