#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/adverts/browser.h"
#include "platform/adverts/rating_prompt.h"
#include "platform/adverts/service_switches.h"
#include "platform/runtime.h"
#include "platform/storage/key_value_record.h"

namespace platform {

// The rating prompt drawn in the game: title, message and three buttons. It counts launches
// and the days since the first one in a small file, and remembers "Rate Now" and "Don't ask
// again" there, so a player who answered is never asked again. "Ask Me Later" starts the
// count afresh. No event of the game counts as significant, so it offers itself only when
// its events setting is 0.
class HouseRatingPrompt : public RatingPrompt {
 public:
  using SecondsNow = std::function<std::int64_t()>;

  HouseRatingPrompt(Runtime& runtime, const ServiceSwitches& switches, ServiceLog& log, Browser& browser,
                    std::filesystem::path file, std::string rateAddress, SecondsNow secondsNow = {});

  // Switched with the adverts: with them off nothing offers itself. The rating page still
  // opens on request.
  bool supported() const override { return switches_.supported; }
  void create(const RatingPromptConfig& config) override;
  void appLaunched() override;
  void showRatingsPageNow() override;

  bool showing() const;
  // One of the prompt's buttons (Outcome::RateChosen, LaterChosen or NeverChosen).
  void choose(Outcome outcome);

 private:
  struct Counts {
    std::int64_t firstLaunch = 0;  // seconds since the epoch; 0 = not launched yet
    int launches = 0;
    bool rated = false, never = false;
  };
  Counts read() const;
  void write(const Counts& counts);
  bool due(const Counts& counts) const;
  void offer();

  Runtime& runtime_;
  const ServiceSwitches& switches_;
  ServiceLog& log_;
  Browser& browser_;
  KeyValueRecord record_;  // opened at construction, kept for the run
  std::string rateAddress_;
  SecondsNow secondsNow_;
  std::optional<RatingPromptConfig> config_;
};

}  // namespace platform
