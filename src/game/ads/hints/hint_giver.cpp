/*
 * Picks the hint for the first unfinished step; asking four times about one step gives levels 1,
 * 2, 3 and 3.
 */
#include "game/ads/hints/hint_giver.h"

#include <algorithm>

namespace game {

GivenHint HintGiver::ask(const MyVar& my) {
  if (table_.empty()) return {"", 0, kNoTable};
  const HintStep* step = table_.current(my);
  if (!step) return {"", 0, kAllDone};
  // Only the last step told is remembered, so going back to an earlier one starts at level 1
  // again.
  lastLevel_ = step->id == lastStep_ ? std::min(lastLevel_ + 1, HintStep::kLevels) : 1;
  lastStep_ = step->id;
  return {step->id, lastLevel_, step->texts[lastLevel_ - 1]};
}

}  // namespace game
