#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct AdvertEvent {
  enum class Type { FailedToReceive, Received, ScreenPresented, ScreenDismissed, LeftApplication };
  AdvertEvent(Type type_, bool interstitial_ = false, std::string reason_ = {})
      : type(type_), interstitial(interstitial_), reason(std::move(reason_)) {}
  Type type;
  bool interstitial;   // FailedToReceive and Received: which kind of advert
  std::string reason;  // FailedToReceive only
};

// Banners and interstitials. Events arrive later on the game thread, never inside the call
// that caused them.
class AdvertService {
 public:
  enum class BannerSize { Smart, Standard };
  using Handler = std::function<void(const AdvertEvent&)>;

  virtual ~AdvertService() = default;
  virtual bool supported() const = 0;
  virtual void initialise(const std::string& bannerUnitId) = 0;
  // A banner centred at the bottom of the screen.
  virtual void showBanner(BannerSize size) = 0;
  virtual void removeBanner() = 0;
  // False when refused at once because an earlier interstitial is still in progress.
  virtual bool loadInterstitial(const std::string& unitId, bool showWhenLoaded) = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;

  void onEvent(Handler handler) { handlers_.push_back(std::move(handler)); }

 protected:
  void report(const AdvertEvent& event) {
    for (auto& h : handlers_) h(event);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
