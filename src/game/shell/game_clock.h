#pragma once
#include <string>

namespace game {

class MainTimeline;

// The play clock: a 1000 ms tick that counts a second only while play is active, shows
// minutes and seconds and adds 7 points per counted second.
class GameClock {
 public:
  static constexpr int kPointsPerSecond = 7;
  // The largest values play reaches; a saved game beyond them is not one this game wrote.
  static constexpr int kMaxScore = 2147483647;
  static constexpr int kMaxSeconds = kMaxScore / kPointsPerSecond;
  explicit GameClock(MainTimeline& ads) : ads_(ads) {}
  // Counted seconds as the clock shows them: minutes and seconds, at least two digits each.
  static std::string clockText(int seconds);
  void start();
  void stop();
  void gametimer();
  void showTime();  // `min` + ":" + `sec` into tmt.timer_txt

 private:
  bool counts() const;
  MainTimeline& ads_;
};

}  // namespace game
