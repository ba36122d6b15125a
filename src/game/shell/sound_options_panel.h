#pragma once
#include "platform/display/clip.h"

namespace game {

// The sound options panel (mute_bg): music and effects switches, close and rate buttons.
class SoundOptionsPanel : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol199copy_278";
  SoundOptionsPanel(const platform::ClipClass& cls, platform::ClipFactory& factory);

 private:
  void entry();
  void musicSwitch();
  void effectsSwitch();
  void closePanel();
};

}  // namespace game
