/*
 * Starts a used item's hand-back once per flag, and frees input unless a take is under way.
 */
#include "game/rooms/patterns/hand_back_stage.h"

#include "game/shell/play_context.h"

namespace game {

void settleHandBack(PlayContext& play, bool used, bool& handed, void (MultiPiece::*handBack)()) {
  if (used && !handed) {
    handed = true;
    (play.pieces.*handBack)();
  }
  if (!play.bar.takeInProgress()) play.EnabledFunc();
}

}  // namespace game
