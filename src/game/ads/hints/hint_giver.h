#pragma once
#include <optional>
#include <string>

#include "game/ads/hints/hint_table.h"

namespace game {

// What the hint card shows: the step it is about (empty without a table to tell), how
// plainly (1 to 3) and the text.
struct GivenHint {
  std::string step;
  int level = 0;
  std::string text;
};

// Chooses the hint for the step the flags say the player is on. Asking again for the same
// step says more, up to exactly how; a new step starts again at where to look. The level
// is kept for the run of the app only, not in the saved game.
class HintGiver {
 public:
  static constexpr const char* kNoTable = "No hint can be had just now: the walkthrough video shows every step.";
  static constexpr const char* kAllDone = "Nothing is left to find: the way out is open.";

  explicit HintGiver(HintTable table) : table_(std::move(table)) {}

  GivenHint ask(const MyVar& my);
  const HintTable& table() const { return table_; }

 private:
  HintTable table_;
  std::string lastStep_;
  int lastLevel_ = 0;
};

}  // namespace game
