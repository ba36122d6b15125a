#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ads/hints/hint_condition.h"

namespace game {

// One step of the whole game: done once all its conditions hold, and three hints for it,
// from where to look to exactly how.
struct HintStep {
  static constexpr int kLevels = 3;
  std::string id;
  int order = 0;  // its place in the whole game, from 1
  std::vector<HintCondition> done;
  std::array<std::string, kLevels> texts;

  bool doneIn(const MyVar& my) const;
};

// The steps of the whole game in order, read from one JSON file per room view
// (hints/<room>.json, {"steps": [{"id", "order", "done": [...], "hints": [3 texts]}]}).
// A step lives in the file of the room the player stands in while doing it.
class HintTable {
 public:
  HintTable() = default;
  // Every file or none: a table with a step missing or wrong would point the player at the
  // wrong thing, so any problem is logged and the table is left empty.
  static HintTable load(const std::filesystem::path& folder);

  // The first step whose conditions do not all hold yet, or null when all do.
  const HintStep* current(const MyVar& my) const;
  const std::vector<HintStep>& steps() const { return steps_; }
  bool empty() const { return steps_.empty(); }

 private:
  std::vector<HintStep> steps_;  // in order
};

}  // namespace game
