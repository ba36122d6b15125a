/*
 * Keeps timers in two maps that must agree: queue_ orders them by due time and then sequence
 * number, timers_ finds them by id with their callback. runNext moves now_ up to a timer's due
 * time before calling it, and setNow covers the rest of the step once nothing more is due.
 * Cancelling and expiry take a timer out of both maps.
 */
#include "platform/time/virtual_clock.h"

#include <utility>

namespace platform {

TimerId VirtualClock::setTimeout(Millis delay, std::function<void()> fn, Watch owner) {
  return add(delay, 0, std::move(fn), std::move(owner));
}

TimerId VirtualClock::setInterval(Millis period, std::function<void()> fn, Watch owner) {
  // A period of 0 would mark the timer as one-shot, so the repeat is at least 1 ms; the first run
  // still uses the delay as given.
  return add(period, period < 1 ? 1 : period, std::move(fn), std::move(owner));
}

TimerId VirtualClock::add(Millis delay, Millis period, std::function<void()> fn, Watch owner) {
  if (delay < 0) delay = 0;
  const std::uint64_t id = nextSeq_++;
  // A watch that was ever attached to an owner shares its control block with it.
  const bool owned = owner.owner_before(Watch{}) || Watch{}.owner_before(owner);
  Key key{now_ + delay, id};
  queue_[key] = id;
  timers_.emplace(id, std::make_pair(key, Entry{key.due, period, std::move(fn), std::move(owner), owned}));
  return TimerId{id};
}

void VirtualClock::cancel(TimerId id) {
  auto it = timers_.find(id.value);
  if (it == timers_.end()) return;
  queue_.erase(it->second.first);
  timers_.erase(it);
}

bool VirtualClock::active(TimerId id) const { return timers_.count(id.value) != 0; }

void VirtualClock::dropExpired() {
  for (auto it = queue_.begin(); it != queue_.end();) {
    auto& entry = timers_.at(it->second).second;
    if (entry.owned && entry.owner.expired()) {
      timers_.erase(it->second);
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
}

std::optional<Millis> VirtualClock::nextDue() const {
  for (const auto& [key, id] : queue_) {
    const auto& entry = timers_.at(id).second;
    if (entry.owned && entry.owner.expired()) continue;
    return key.due;
  }
  return std::nullopt;
}

bool VirtualClock::runNext(Millis limit) {
  dropExpired();
  if (queue_.empty()) return false;
  auto first = queue_.begin();
  if (first->first.due > limit) return false;
  const std::uint64_t id = first->second;
  const Key key = first->first;
  queue_.erase(first);
  auto& slot = timers_.at(id);
  if (key.due > now_) now_ = key.due;
  std::function<void()> fn;
  if (slot.second.period > 0) {
    fn = slot.second.fn;  // copy: the callback may cancel its own timer
    // Counted from the due time and not from now_, so late runs do not drift: due 100 with period
    // 50 gives 150. The id stays the same, but the new sequence number puts the repeat behind
    // timers already set for that moment.
    Key next{key.due + slot.second.period, nextSeq_++};
    slot.first = next;
    queue_[next] = id;
  } else {
    fn = std::move(slot.second.fn);
    timers_.erase(id);
  }
  // Both maps are settled before the call, so the callback may set or cancel timers.
  fn();
  return true;
}

void VirtualClock::setNow(Millis t) {
  if (t > now_) now_ = t;
}

}  // namespace platform
