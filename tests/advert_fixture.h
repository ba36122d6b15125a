#pragma once
#include "game_fixture.h"

// A game with the house adverts on, as the desktop app plays it.
class AdvertFixture : public GameFixture {
 protected:
  AdvertFixture() { advertsOn = true; }

  // The loader's interstitial stands in front of the menu until it is closed.
  void toMenuPastAdvert() {
    run("wait 10100\nexpect frame playpage\nexpect services.interstitialShowing true\n");
    if (services()["ratingShowing"]) run("advert close\n");  // every third launch
    run("advert close\n");
  }
  void newGameWithAdverts() {
    toMenuPastAdvert();
    run("tap play_btn\ntap next_btn\nexpect frame main\nwait 1000\n");
  }
  nlohmann::json services() { return app::servicesState(*session); }
  platform::Clip& overlay() { return ads().clip("nMc"); }
  bool musicPlaying() const { return sound->isPlaying("bgSound"); }
  // Runs game work from outside the scripted commands as one event.
  template <class F>
  void act(F&& work) {
    session->runtime.run(std::forward<F>(work));
  }
};
