#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/core/lifetime.h"

namespace platform {

using Millis = std::int64_t;

struct TimerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TimerId&) const = default;
};

// The one clock of the game. Nothing reads wall time: the desktop app advances it with real
// time, tests and the headless driver advance it by hand. Timers due at the same moment run
// in the order they were set.
class VirtualClock {
 public:
  Millis now() const { return now_; }

  // `owner` is optional: a timer whose owner has been discarded never runs.
  TimerId setTimeout(Millis delay, std::function<void()> fn, Watch owner = {});
  TimerId setInterval(Millis period, std::function<void()> fn, Watch owner = {});
  void cancel(TimerId id);
  bool active(TimerId id) const;

  std::optional<Millis> nextDue() const;
  // Runs the earliest timer if it is due at or before `limit`; returns false if none is.
  bool runNext(Millis limit);
  // Moves time forward without running anything (the caller has run what was due).
  void setNow(Millis t);

 private:
  struct Entry {
    Millis due;
    Millis period;  // 0 = one-shot
    std::function<void()> fn;
    Watch owner;
    bool owned;
  };
  struct Key {
    Millis due;
    std::uint64_t seq;
    bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
  };
  TimerId add(Millis delay, Millis period, std::function<void()> fn, Watch owner);
  void dropExpired();

  Millis now_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::map<Key, std::uint64_t> queue_;           // due order -> timer id
  std::map<std::uint64_t, std::pair<Key, Entry>> timers_;
};

}  // namespace platform
