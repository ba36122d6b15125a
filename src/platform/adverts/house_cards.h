#pragma once
#include "platform/adverts/house_adverts.h"
#include "platform/adverts/house_rating.h"
#include "platform/adverts/house_video.h"
#include "platform/app/lifecycle.h"

namespace platform {

// The house cards as they stack over the game, front-most first: the rating prompt, the
// video advert, the interstitial. The back key closes the one in front (the prompt as
// "Ask Me Later"), never one hidden beneath it, and never the app while a card is up.
class HouseCards {
 public:
  enum class Closed { Card, NotYet, NoCard };  // NotYet: the video's count-down still runs

  HouseCards(AppLifecycle& lifecycle, HouseRatingPrompt& rating, HouseVideoAdverts& video,
             HouseAdverts& interstitial);
  Closed closeFront();

 private:
  HouseRatingPrompt& rating_;
  HouseVideoAdverts& video_;
  HouseAdverts& interstitial_;
};

}  // namespace platform
