#include "game/rooms/patterns/hand_back_stage.h"

#include "game/shell/main_timeline.h"

namespace game {

void settleHandBack(MainTimeline& ads, bool used, bool& handed, void (MultiPiece::*handBack)()) {
  if (used && !handed) {
    handed = true;
    (ads.pieces.*handBack)();
  }
  if (!ads.bar.takeInProgress()) ads.EnabledFunc();
}

}  // namespace game
