/*
 * Runs the number-dial locks from one table, looked up by content class. Frame 1 arms the cover,
 * which leads to the dials; each dial tap recounts the matches, and a full match with the clues
 * seen plays the opening stretch up to the rewards. The done flag makes a later visit skip
 * straight to the rewards.
 */
#include "game/rooms/patterns/dial_lock.h"

#include <stdexcept>

#include "game/shell/play_context.h"

namespace game {

namespace {
constexpr platform::Millis kOpenDelayMs = 300;
constexpr int kOpenFirst = 3, kOpenRelease = 9, kRewards = 10;
}  // namespace

std::string dialName(int k) {
  std::string name = "d";  // appended, not "d" + …: GCC 12 warns falsely on that form here
  return name += std::to_string(k);
}

const std::vector<DialLockSpec>& dialLocks() {
  // Targets are frame numbers in dial order: {4, 6, 2} wants d1 on frame 4, d2 on 6 and d3 on 2.
  static const std::vector<DialLockSpec> locks = {
      {"AAASymbol8_42", "SlideFunDone", {4, 6, 2}, {&MyVar::SlideClue}, &MyVar::SlideDone},
      {"CCCSymbol16_364", "TabletFunDone", {3, 2, 6}, {&MyVar::TabletClue}, &MyVar::TabletDone},
      {"Symbol4copy_378", "NameFunDone", {10, 9, 5, 8},
       {&MyVar::NameClue1, &MyVar::NameClue2, &MyVar::NameClue3, &MyVar::NameClue4}, &MyVar::NameDone},
      {"DDDSymbol8_432", "PumpFunDone", {4, 7, 10}, {&MyVar::PumpClue}, &MyVar::PumpDone},
      {"EEESymbol13_479", "XrayFunDone", {11, 13, 4, 5, 7, 8}, {&MyVar::XrayClue1, &MyVar::XrayClue2},
       &MyVar::XrayDone},
  };
  return locks;
}

const DialLockSpec& dialLock(const std::string& contentClass) {
  for (const auto& lock : dialLocks())
    if (contentClass == lock.contentClass) return lock;
  throw std::invalid_argument("no dial lock " + contentClass);
}

DialLock::DialLock(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : ContentClip(cls, factory), spec_(dialLock(cls.name)) {
  rest(1, [this] {
    if (my().*spec_.done) {
      gotoAndStop(kRewards);
      return;
    }
    arm("door1", [this] {
      context().bar.RemFun();
      disarm("door1");
      gotoAndStop("a2");
    });
  });
  rest("a2", [this] { showDials(); });
  stretch(kOpenFirst, kOpenRelease);
  rest(kRewards, [this] { rewards(); });
}

void DialLock::showDials() {
  CrtCount = 0;
  const int dials = static_cast<int>(spec_.targets.size());
  // The leading 0 lets both arrays be indexed by dial number, from 1.
  Arr1 = {0};
  Arr2 = {0};
  for (int k = 1; k <= dials; ++k) {
    Arr1.push_back(k);
    Arr2.push_back(spec_.targets[k - 1]);
  }
  if (my().*spec_.done) {
    gotoAndStop(kRewards);
    return;
  }
  for (int k = 1; k <= dials; ++k) arm(dialName(k), [this, k] { dialTapped(k); });
}

bool DialLock::cluesSeen() {
  for (bool MyVar::*clue : spec_.clues)
    if (!(my().*clue)) return false;
  return true;
}

void DialLock::dialTapped(int k) {
  context().sound.playSound("numtext");
  clip(dialName(k)).nextFrame();  // a dial on its last frame stays there
  const int dials = static_cast<int>(Arr1.size()) - 1;
  // The count restarts at each tap: for {4, 6, 2}, dials on 4, 6 and 1 give 2 and the lock stays
  // shut; moving d3 to 2 gives 3.
  for (int d = 1; d <= dials; ++d)
    if (clip(dialName(Arr1[d])).currentFrame() == Arr2[d]) ++CrtCount;
  if (CrtCount == dials && cluesSeen()) {
    open();
    return;
  }
  CrtCount = 0;
}

void DialLock::open() {
  // Input stays blocked through the delay and the stretch, until kOpenRelease. The done flag is
  // set at once, so a clip rebuilt before the stretch ends still comes up on the rewards.
  blockInput();
  my().*spec_.done = true;
  effects();
  for (int d = 1; d < static_cast<int>(Arr1.size()); ++d) disarm(dialName(d));
  after(kOpenDelayMs, [this] { gotoAndPlay("a3"); });
}

}  // namespace game
