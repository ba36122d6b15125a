#pragma once
#include <optional>
#include <string>

#include "game/shell/my_var.h"

namespace game {

// One thing the flags must say for a step to count as done, written as a driver `expect`
// line without the word: "MyVar.NAME VALUE" or "MyVar.NAME[K] VALUE". NAME is a saved
// MyVar field; K is an element of a flag array; VALUE is true/false or a whole number.
class HintCondition {
 public:
  // The condition, or nothing with `why` saying what in the text is wrong.
  static std::optional<HintCondition> parse(const std::string& text, std::string& why);
  bool holds(const MyVar& my) const;

 private:
  int MyVar::*int_ = nullptr;
  bool MyVar::*bool_ = nullptr;
  FlagArray MyVar::*flags_ = nullptr;
  int index_ = 0;
  int number_ = 0;
  bool truth_ = false;
};

}  // namespace game
