// The network check and its notice.
#include "game/ads/adverts_and_prompts.h"
#include "game/shell/main_timeline.h"

namespace game {

void AdvertsAndPrompts::watchNetwork(MainTimeline& ads) {
  ads.services.network.onChange([this, &ads] { isConnectionOn(ads); }, ads.watch());
}

void AdvertsAndPrompts::isConnectionOn(MainTimeline& ads) {
  PlayFields& f = ads.f;
  const platform::NetworkInfo& network = ads.services.network;
  if (!network.supported()) {
    // Nothing to go by: assume the network is there rather than block every game.
    f.hasWifi = true;
  } else {
    for (const auto& i : network.interfaces()) {
      if (i.active) {
        f.hasWifi = true;
        break;
      }
      f.hasWifi = f.hasMobile = false;
    }
  }
  // Only the advert services need the network: without them the game plays on offline.
  const bool connected = f.hasWifi || f.hasMobile || ads.services.settings.advertsOff;
  const bool played = f.once || ads.my.monopen;
  auto& clock = ads.runtime().clock();
  if (connected) {
    // A loss that is over needs no notice; the next loss waits its own full delay.
    clock.cancel(noticeDelay_);
    noticeDelay_ = {};
    if (auto* popUp = platform::findByPath(ads, "popUp")) popUp->visible = false;
    if (played && ads.my.monVal) {
      ads.my.monVal = false;
      if (f.gametimeStart) {
        banner_new(ads);
        ads.sound.soundFun_new();
      }
    }
    return;
  }
  if (!played) return;
  ads.my.monVal = true;
  if (!clock.active(noticeDelay_))
    noticeDelay_ = clock.setTimeout(kNoticeDelayMs, [this, &ads] { noticeDue(ads); }, ads.watch());
}

void AdvertsAndPrompts::noticeDue(MainTimeline& ads) {
  noticeDelay_ = {};
  // The notice belongs to the room views: off them (the end page) it would cover the screen.
  if (!ads.my.monVal || !ads.inRoom()) return;
  ads.sound.stopAll();
  if (auto* popUp = platform::findByPath(ads, "popUp")) popUp->visible = true;
}

bool AdvertsAndPrompts::noticePending(MainTimeline& ads) const { return ads.runtime().clock().active(noticeDelay_); }

}  // namespace game
