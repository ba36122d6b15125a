#pragma once
#include "platform/display/clip.h"

namespace game {

// Item clip md<N>: frame 1 not selected, frame 2 selected; child bb holds its looks.
class ItemClip : public platform::Clip {
 public:
  using platform::Clip::Clip;
  int id = 0;  // the item number, set when the bar is wired
  bool selected() const { return currentFrame() == 2; }
};

}  // namespace game
