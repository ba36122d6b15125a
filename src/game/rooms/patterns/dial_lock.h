#pragma once
#include <string>
#include <vector>

#include "game/rooms/patterns/content_clip.h"
#include "game/shell/my_var.h"

namespace game {

// What sets one number-dial lock apart: its content class, the target frame of each dial,
// the clue flags that must all be seen, and its done flag.
struct DialLockSpec {
  const char* contentClass;
  const char* checkStep;
  std::vector<int> targets;
  std::vector<bool MyVar::*> clues;
  bool MyVar::*done;
};

// The five dial locks of the game.
const std::vector<DialLockSpec>& dialLocks();
const DialLockSpec& dialLock(const std::string& contentClass);
// The instance name of dial k (1..K) in a lock's content.
std::string dialName(int k);

// A number-dial lock: cover `door1`, dials `d1`..`dK`, the opening stretch "a3" (frames 3 to
// 9) and the rewards at "a4" (frame 10). A room says only its effects and its rewards.
class DialLock : public ContentClip {
 public:
  DialLock(const platform::ClipClass& cls, platform::ClipFactory& factory);

  int CrtCount = 0;
  std::vector<int> Arr1, Arr2;  // dial numbers and their targets, after a leading 0

 protected:
  virtual void effects() = 0;  // what opening changes elsewhere
  virtual void rewards() = 0;  // "a4": offer what lies behind the lock
  const DialLockSpec& spec() const { return spec_; }

 private:
  void showDials();
  void dialTapped(int k);
  bool cluesSeen();
  void open();
  const DialLockSpec& spec_;
};

}  // namespace game
