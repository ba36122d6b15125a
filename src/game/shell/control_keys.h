#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/app/lifecycle.h"
#include "platform/display/display_object.h"

namespace game {

class MainTimeline;

// The keyboard's way to the controls on screen. Each key stands for one control and does
// what a tap on it does, through the same dispatch, and nothing while no tap would reach it
// (hidden, covered by a card or a dialog, or under the input lock).
class ControlKeys {
 public:
  struct Key {
    const char* name;  // as the hosts name keys: "Left", "PageUp", "1", "M"
    // The control the key stands for now, if there is one.
    std::function<platform::DisplayObject*(MainTimeline&)> control;
    // What the key does with it; a tap unless said otherwise.
    std::function<void(MainTimeline&, platform::DisplayObject&)> act;
  };
  static const std::vector<Key>& keys();

  explicit ControlKeys(MainTimeline& ads);

 private:
  void pressed(platform::KeyEvent& key);
  MainTimeline& ads_;
};

}  // namespace game
