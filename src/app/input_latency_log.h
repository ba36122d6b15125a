#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace app {

// Times each input event from its arrival in the window's queue to the end of the present
// that follows its handling, and writes one line per event: its kind and the milliseconds
// ("down 3.41"). Made with an empty file name it records nothing.
class InputLatencyLog {
 public:
  explicit InputLatencyLog(const std::string& file);
  bool enabled() const { return out_.is_open(); }
  // `queuedMs` is how long the event waited in the queue before it was taken out.
  void received(const char* kind, double queuedMs);
  void presented();

 private:
  struct Pending {
    const char* kind;
    double queuedMs;
    std::uint64_t takenAt;
  };
  std::ofstream out_;
  std::vector<Pending> pending_;
};

}  // namespace app
