#pragma once
#include "platform/display/clip.h"

namespace game {

// The sound options panel (mute_bg): music and effects switches, close and rate buttons.
class SoundOptionsPanel : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol199copy_278";
  SoundOptionsPanel(const platform::ClipClass& cls, platform::ClipFactory& factory);
  // The keyboard's sound key: both switches off while either is on, else both on, each
  // switched as a tap on it switches it.
  void switchBoth();

 private:
  void entry();
  void musicSwitch();
  void effectsSwitch();
  void closePanel();
};

}  // namespace game
