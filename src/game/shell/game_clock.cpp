/*
 * Counts play time and score on a repeating timer whose id is kept in the play fields. Each tick
 * first asks counts(), then advances the fields and shows the time.
 */
#include "game/shell/game_clock.h"

#include "game/shell/main_timeline.h"

namespace game {

namespace {

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

// Minutes never roll over into hours: 3725 seconds give "62:05".
std::string GameClock::clockText(int seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

void GameClock::start() {
  auto& clock = ads_.runtime().clock();
  // Without this cancel a second start would leave two ticks counting.
  clock.cancel(ads_.f.gid);
  ads_.f.gid = clock.setInterval(1000, [this] { gametimer(); }, ads_.watch());
}

void GameClock::stop() {
  ads_.runtime().clock().cancel(ads_.f.gid);
  ads_.f.gid = {};
}

// playInFront covers neither the sound panel nor the "adv" overlay, so both are asked about here.
bool GameClock::counts() const {
  if (!ads_.playInFront() || ads_.f.gametimePause) return false;
  platform::Clip* nMc = ads_.findClip("nMc");
  return !(nMc && nMc->currentLabel() == "adv");
}

void GameClock::gametimer() {
  if (!counts()) return;
  PlayFields& f = ads_.f;
  // Saturating: a clock left running for decades stops at its limit instead of wrapping.
  if (f.timerunss < kMaxSeconds) f.timerunss += 1;
  f.min = twoDigits(f.timerunss / 60);
  f.sec = twoDigits(f.timerunss % 60);
  // Compared before adding, so the int can't overflow.
  f.score = f.score > kMaxScore - kPointsPerSecond ? kMaxScore : f.score + kPointsPerSecond;
  showTime();
}

void GameClock::showTime() {
  if (ads_.findClip("tmt")) ads_.text("tmt.timer_txt").text = ads_.f.min + ":" + ads_.f.sec;
}

}  // namespace game
