#pragma once
#include "game/shell/my_var.h"

namespace game {

// One flag of the game state, whichever form it takes: a Boolean, a 0/1 pick-up marker, or
// an element of a "true"/"false" array. Lets tables name use and taken flags uniformly.
class FlagRef {
 public:
  FlagRef(bool MyVar::*flag) : bool_(flag) {}          // NOLINT: tables name flags plainly
  FlagRef(int MyVar::*marker) : marker_(marker) {}     // NOLINT
  FlagRef(FlagArray MyVar::*array, int k) : array_(array), k_(k) {}

  // Set: true, 1 or "true".
  bool isSet(const MyVar& m) const {
    if (bool_) return m.*bool_;
    if (marker_) return m.*marker_ == 1;
    return (m.*array_).isTrue(k_);
  }
  // Still open for its use: false, 0 or "false" (an element past the end is neither).
  bool isUnset(const MyVar& m) const {
    if (bool_) return !(m.*bool_);
    if (marker_) return m.*marker_ == 0;
    return (m.*array_).isFalse(k_);
  }
  void set(MyVar& m) const {
    if (bool_) m.*bool_ = true;
    else if (marker_) m.*marker_ = 1;
    else (m.*array_).set(k_, true);
  }

 private:
  bool MyVar::*bool_ = nullptr;
  int MyVar::*marker_ = nullptr;
  FlagArray MyVar::*array_ = nullptr;
  int k_ = 0;
};

}  // namespace game
