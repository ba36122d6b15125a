// The end page's times: this game's escape time, the best so far, and whether this game
// set it.
#include "game/shell/main_timeline.h"

namespace game {

void MainTimeline::showEscapeTimes() {
  // Only a game that came out through the exit in this run counts; a game continued onto
  // the end page counted when it first got there.
  const bool escapedNow = f.once && my.gasfiller_hitted;
  const bool newBest = escapedNow && prefs.recordEscape(f.timerunss);
  text("time_txt").text = GameClock::clockText(f.timerunss);
  const std::optional<int> best = prefs.bestSeconds();
  text("best_txt").text = best ? GameClock::clockText(*best) : "--:--";
  object("newBest").visible = newBest;
}

}  // namespace game
