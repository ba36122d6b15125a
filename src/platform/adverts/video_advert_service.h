#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct VideoAdvert {
  std::string zoneId;
  int serial = 0;
};

struct VideoAdvertEvent {
  enum class Type { Filled, NotFilled, Opened, Closed, Clicked, Expiring, LeftApplication };
  Type type;
  // Empty when a request went unfilled, so check it before reading.
  std::optional<VideoAdvert> advert;
  std::optional<std::string> zoneId;
};

// Video adverts by zone. Events arrive later on the game thread.
class VideoAdvertService {
 public:
  using Handler = std::function<void(const VideoAdvertEvent&)>;

  virtual ~VideoAdvertService() = default;
  virtual bool supported() const = 0;
  virtual void configure(const std::string& appId, const std::string& zoneId) = 0;
  virtual void request(const std::string& zoneId) = 0;
  // Withdraws a request not answered yet: no event follows for it.
  virtual void cancelRequest() = 0;
  virtual void show(const VideoAdvert& advert) = 0;

  void onEvent(Handler handler) { handlers_.push_back(std::move(handler)); }

 protected:
  void report(const VideoAdvertEvent& event) {
    // A handler must not register another from inside this call, which could reallocate the vector
    // mid-loop.
    for (auto& h : handlers_) h(event);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
