#pragma once
#include <string>

namespace game {

class MainTimeline;

// Effects by name and the music loop, with the two switches of the sound options panel.
class GameSound {
 public:
  static constexpr int kLoopForever = 2147483647;
  explicit GameSound(MainTimeline& ads) : ads_(ads) {}
  void playSound(const std::string& name);
  void startMusic();    // "bgSound" from the start, looping
  void soundFun_new();  // restart the music when play allows it
  void BgonFun();       // the music switch turned on
  void stopAll();
  // The switches as the player last left them: at launch and on play again.
  void restoreSwitches();
  void rememberSwitches();  // the panel changed them
  // The sound options panel.
  void mutefun();
  void mutTween();

 private:
  MainTimeline& ads_;
};

}  // namespace game
