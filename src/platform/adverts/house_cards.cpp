/*
 * Routes the back key to whichever house card is in front, asking the services in turn whether
 * theirs is showing.
 */
#include "platform/adverts/house_cards.h"

namespace platform {

HouseCards::HouseCards(AppLifecycle& lifecycle, HouseRatingPrompt& rating, HouseVideoAdverts& video,
                       HouseAdverts& interstitial)
    : rating_(rating), video_(video), interstitial_(interstitial) {
  lifecycle.onKeyDown([this](KeyEvent& key) {
    // NotYet counts as handled too: while the video's count-down runs, the key does nothing.
    if (key.isBack && closeFront() != Closed::NoCard) key.preventDefault();
  });
}

HouseCards::Closed HouseCards::closeFront() {
  if (rating_.showing()) {
    rating_.choose(RatingPrompt::Outcome::LaterChosen);
    return Closed::Card;
  }
  if (video_.showing()) return video_.close() ? Closed::Card : Closed::NotYet;
  return interstitial_.closeInterstitial() ? Closed::Card : Closed::NoCard;
}

}  // namespace platform
