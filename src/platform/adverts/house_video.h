#pragma once
#include "platform/adverts/service_switches.h"
#include "platform/adverts/video_advert_service.h"
#include "platform/runtime.h"

namespace platform {

// Video adverts drawn by the game itself: a full-screen card that counts down a few
// seconds before its close control appears. It is drawn in the game's own window, so it
// tells the game of itself by its events (opened, closed) and leaves the app's lifecycle
// to the window: a card closed while the window is away does not bring the app back.
class HouseVideoAdverts : public VideoAdvertService {
 public:
  static constexpr Millis kLoadMs = 800;
  static constexpr int kSecondsBeforeClose = 5;
  static constexpr double kFilmPan = -265;  // how far the film moves while it plays

  HouseVideoAdverts(Runtime& runtime, const ServiceSwitches& switches, ServiceLog& log);

  bool supported() const override { return switches_.supported; }
  // House videos need no account: the identifiers go unused.
  void configure(const std::string&, const std::string&) override {}
  void request(const std::string& zoneId) override;
  void cancelRequest() override;
  void show(const VideoAdvert& advert) override;

  bool showing() const { return showing_.has_value(); }
  int secondsBeforeClose() const { return secondsLeft_; }
  // The card's close control; false while nothing shows or the count-down still runs.
  bool close();

 private:
  void countDown();

  Runtime& runtime_;
  const ServiceSwitches& switches_;
  ServiceLog& log_;
  std::optional<VideoAdvert> showing_;
  int secondsLeft_ = 0;
  int serial_ = 0;
  TimerId countdown_;
  TimerId loading_;
};

}  // namespace platform
