#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct RatingPromptConfig {
  std::string storeId, title, message, rateText, laterText, neverText;
  // The prompt offers itself once all three are reached.
  int daysUntilPrompt = 0;      // days since the first launch
  int launchesUntilPrompt = 3;  // launches counted
  int eventsUntilPrompt = 0;    // significant events counted
};

// Asks the player to rate the app, on its own when due or at once on request.
class RatingPrompt {
 public:
  enum class Outcome { RateChosen, LaterChosen, NeverChosen, NetworkUnavailable, Shown };
  using Handler = std::function<void(Outcome)>;

  virtual ~RatingPrompt() = default;
  virtual bool supported() const = 0;
  virtual void create(const RatingPromptConfig& config) = 0;
  virtual void appLaunched() = 0;
  virtual void showRatingsPageNow() = 0;

  void onOutcome(Handler handler) { handlers_.push_back(std::move(handler)); }

 protected:
  void report(Outcome outcome) {
    for (auto& h : handlers_) h(outcome);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
