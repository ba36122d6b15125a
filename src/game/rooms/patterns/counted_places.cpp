/*
 * Shows the pieces a holder already has and lets each tap add one, with num as the check that room
 * is left.
 */
#include "game/rooms/patterns/counted_places.h"

#include "game/shell/play_context.h"

namespace game {

void CountedPlacesContent::armPlaces(const CountedPlaces& places, std::function<void(int)> placed) {
  num = 0;
  for (int n = 1; n <= places.places; ++n) {
    platform::DisplayObject& piece = object(pieceAt(places, n));
    const bool filled = (my().*places.filled).isTrue(n);
    piece.alpha = filled ? 1 : 0;
    // No break: with place 1 of 3 filled, num ends at 3; with all filled it stays 0 and taps do
    // nothing.
    if (!filled) num = n;
  }
  arm(places.holder, [this, places, placed = std::move(placed)] {
    if (!selected(places.item) || context().pieces.count(places.kind) < 1) return;
    if (num < 1 || object(pieceAt(places, num)).alpha != 0) return;
    const int n = context().pieces.placePiece(places.kind);
    if (n == 0) return;
    blockInput();
    placed(n);
  });
}

}  // namespace game
