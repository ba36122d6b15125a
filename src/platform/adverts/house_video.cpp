/*
 * Plays a pretend video advert: request answers after a delay with a filled or unfilled event, and
 * show puts up the card. From then on secondsLeft_ governs the card. An interval lowers it each
 * second, countDown redraws from it and reveals the close control at zero, and close refuses until
 * then.
 */
#include "platform/adverts/house_video.h"

#include "platform/adverts/house_overlay.h"

namespace platform {

HouseVideoAdverts::HouseVideoAdverts(Runtime& runtime, const ServiceSwitches& switches, ServiceLog& log)
    : runtime_(runtime), switches_(switches), log_(log) {}

void HouseVideoAdverts::request(const std::string& zoneId) {
  if (!supported()) return;
  ++log_.videosAsked;
  runtime_.clock().cancel(loading_);
  loading_ = later(runtime_, kLoadMs, [this, zoneId] {
    loading_ = {};
    if (switches_.fill) report({VideoAdvertEvent::Type::Filled, VideoAdvert{zoneId, ++serial_}, zoneId});
    else report({VideoAdvertEvent::Type::NotFilled, std::nullopt, zoneId});
  });
}

void HouseVideoAdverts::cancelRequest() {
  runtime_.clock().cancel(loading_);
  loading_ = {};
}

void HouseVideoAdverts::show(const VideoAdvert& advert) {
  if (!supported() || showing_) return;
  showing_ = advert;
  secondsLeft_ = kSecondsBeforeClose;
  Clip& card = houseCard(runtime_, "video");
  wireHouseControl(card.object("closeBtn"), "close", [this] { close(); });
  card.visible = true;
  // Hidden again for each show, since the last count-down left it visible.
  card.object("closeBtn").visible = false;
  // The film: the first room, panned slowly past the screen.
  DisplayObject& film = card.object("screen");
  film.y = 0;
  runtime_.tweens().to(film, kSecondsBeforeClose * 1000, {.y = kFilmPan});
  log_.videoShowing = true;
  ++log_.videosShown;
  // Draws the full count at once; the interval's first tick comes a second later.
  countDown();
  countdown_ = runtime_.clock().setInterval(1000, [this] {
    --secondsLeft_;
    countDown();
  });
  later(runtime_, 0, [this, advert] { report({VideoAdvertEvent::Type::Opened, advert, advert.zoneId}); });
}

void HouseVideoAdverts::countDown() {
  Clip& card = houseCard(runtime_, "video");
  const int played = kSecondsBeforeClose - secondsLeft_;
  // With 2 of 5 seconds played the scale is 0.02 + 0.98 * 2 / 5 = 0.412, and it reaches 1 at the
  // end.
  card.object("progress").scaleX = 0.02 + 0.98 * played / kSecondsBeforeClose;
  card.text("count_txt").text = secondsLeft_ > 0 ? "You can close this in " + std::to_string(secondsLeft_) : "";
  if (secondsLeft_ > 0) return;
  runtime_.clock().cancel(countdown_);
  countdown_ = {};
  card.object("closeBtn").visible = true;
}

bool HouseVideoAdverts::close() {
  if (!showing_ || secondsLeft_ > 0) return false;
  // Copied before the reset, because the Closed event still needs it.
  const VideoAdvert advert = *showing_;
  showing_.reset();
  houseCard(runtime_, "video").visible = false;
  log_.videoShowing = false;
  later(runtime_, 0, [this, advert] { report({VideoAdvertEvent::Type::Closed, advert, advert.zoneId}); });
  return true;
}

}  // namespace platform
