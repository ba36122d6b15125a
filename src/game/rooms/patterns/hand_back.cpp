/*
 * Calls the given MultiPiece hand-back at most once per flag, then enables input unless a take is
 * running.
 */
#include "game/rooms/patterns/hand_back.h"

#include "game/shell/ads.h"

namespace game {

void handToolBack(Ads& ads, bool used, bool& handled, void (MultiPiece::*handBack)()) {
  if (used && !handled) {
    handled = true;
    (ads.pieces.*handBack)();
  }
  if (!ads.bar.takeInProgress()) ads.EnabledFunc();
}

}  // namespace game
