#include "app/rest_policy.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case {
  bool inputWaiting;
  std::optional<platform::Millis> deadline;  // at now = 1000
  bool drawAhead;
  int timeoutMs;
};

}  // namespace

TEST(RestPolicy, DrawsAheadOnlyWithTimeToSpareAndSleepsUntilTheDeadline) {
  const Case cases[] = {
      {false, std::nullopt, true, -1},  // nothing due: draw ahead, then sleep until input
      {false, 1031, true, 31},
      {false, 1030, false, 30},  // an animation frame this close is not held up
      {false, 1000, false, 1},   // due now: still a short sleep, never a spin
      {false, 900, false, 1},    // overdue
      {true, std::nullopt, false, -1},  // input first
      {false, 1000 + (1ll << 40), true, 1 << 30},
  };
  for (const Case& c : cases) {
    const std::string what = c.deadline ? std::to_string(*c.deadline) : "none";
    EXPECT_EQ(app::timeToDrawAhead(c.inputWaiting, c.deadline, 1000), c.drawAhead) << what;
    EXPECT_EQ(app::restTimeoutMs(c.deadline, 1000), c.timeoutMs) << what;
  }
}
