#pragma once

namespace game {

class PlayContext;
class MultiPiece;

// The resting stage after a use of a multi-use item (stand, hammer): the use is handed to its
// hand-back once (`handed` records that), whose take animation then releases input. When
// nothing is being taken (the item's last use, or a stage restored from the flags), input is
// released here, so the stage never leaves the lock on.
void settleHandBack(PlayContext& play, bool used, bool& handed, void (MultiPiece::*handBack)());

}  // namespace game
