#pragma once
#include <nlohmann/json.hpp>

#include "platform/display/clip.h"

namespace game {

// `hintCard`: the hint over the room, its heading by frame (1 to 3 the level, 4 no step to
// tell) and its text in `hint_txt`. A tap anywhere on it closes it.
class HintCard : public platform::Clip {
 public:
  static constexpr const char* kClassName = "HintCard";
  static constexpr int kNoStepFrame = 4;
  HintCard(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

class MainTimeline;

// The hint on show as {step, level, text} (step and level null when no step could be told),
// or null while no hint card shows.
nlohmann::json shownHintJson(MainTimeline& ads);

}  // namespace game
