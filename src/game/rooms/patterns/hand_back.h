#pragma once
#include "game/inventory/multi_piece.h"

namespace game {

class Ads;

// The stage after a multi-use tool's use: the tool goes back into the bar (or away after its
// last use) once, guarded by `handled`. The tool's spin into the bar releases input; when
// nothing is being taken (its last use, a guard already set, a stage restored from the
// record) this releases it, so input is never left blocked.
void handToolBack(Ads& ads, bool used, bool& handled, void (MultiPiece::*handBack)());

}  // namespace game
