/*
 * Pins down the firing order, cancelling and owner rules of VirtualClock by stepping it by hand
 * with runNext.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/time/virtual_clock.h"

using platform::VirtualClock;

TEST(VirtualClock, RunsTimersInTimeThenSetOrder) {
  VirtualClock clock;
  std::vector<std::string> ran;
  clock.setTimeout(200, [&] { ran.push_back("b"); });
  clock.setTimeout(100, [&] { ran.push_back("a1"); });
  clock.setTimeout(100, [&] { ran.push_back("a2"); });
  auto tick = clock.setInterval(150, [&] { ran.push_back("tick@" + std::to_string(clock.now())); });
  // Each call runs one timer due by 320 and returns false once none is left. The interval fires at
  // 150 and 300; its next turn, 450, is past the limit.
  while (clock.runNext(320)) {
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2", "tick@150", "b", "tick@300"}));
  clock.cancel(tick);
  EXPECT_FALSE(clock.runNext(10000));
}

TEST(VirtualClock, TimerOfADiscardedOwnerNeverRuns) {
  VirtualClock clock;
  bool ran = false;
  platform::Lifetime owner;
  clock.setTimeout(10, [&] { ran = true; }, owner.watch());
  owner.end();
  EXPECT_FALSE(clock.nextDue().has_value());
  while (clock.runNext(100)) {
  }
  EXPECT_FALSE(ran);
}

TEST(VirtualClock, AnIntervalMayCancelItself) {
  VirtualClock clock;
  int count = 0;
  // Declared ahead of the callback, which captures it by reference and reads it after setInterval
  // has filled it in.
  platform::TimerId id;
  id = clock.setInterval(10, [&] {
    if (++count == 3) clock.cancel(id);
  });
  while (clock.runNext(1000)) {
  }
  EXPECT_EQ(count, 3);
}
