/*
 * Handled events wait in a list with a counter reading until the next frame is presented, which
 * ends them all at the same moment.
 */
#include "app/input_latency_log.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace app {

InputLatencyLog::InputLatencyLog(const std::string& file) {
  if (file.empty()) return;
  out_.open(file, std::ios::trunc);
  if (!out_) platform::logWarning("cannot write the input latency log " + file);
}

void InputLatencyLog::received(const char* kind, double queuedMs) {
  if (enabled()) pending_.push_back({kind, queuedMs, SDL_GetPerformanceCounter()});
}

void InputLatencyLog::presented() {
  if (pending_.empty()) return;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double msPerTick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  // An event queued for 2 ms and taken 30000 ticks ago at 10 million ticks a second is written as
  // 5.
  for (const Pending& p : pending_) out_ << p.kind << ' ' << p.queuedMs + (now - p.takenAt) * msPerTick << '\n';
  out_.flush();
  pending_.clear();
}

}  // namespace app
