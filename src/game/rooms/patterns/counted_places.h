#pragma once
#include <functional>
#include <string>

#include "game/inventory/multi_piece.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/my_var.h"

namespace game {

// A holder with numbered places for the pieces of a counted item (a tube rack, lens holders).
struct CountedPlaces {
  Counted kind;
  int item;                  // the counted item's clip md<item> in the bar
  std::string holder;        // the tappable holder child
  std::string piece;         // holder.<piece>1..n show the placed pieces
  int places;
  FlagArray MyVar::*filled;  // element N "true": place N holds a piece
};

// Content whose holder takes the pieces of a counted item one per tap, filling its places in
// order; the count on the item goes down and the item leaves the bar with its last piece.
class CountedPlacesContent : public ContentClip {
 public:
  using ContentClip::ContentClip;

 protected:
  // Shows the pieces placed so far and arms the holder. A tap with the item selected and a
  // piece left puts one in; `placed(n)` then runs with input blocked and must release it.
  void armPlaces(const CountedPlaces& places, std::function<void(int)> placed);
  std::string pieceAt(const CountedPlaces& places, int n) const {
    return places.holder + "." + places.piece + std::to_string(n);
  }

  int num = 0;  // the place a tap checks is still empty: the last empty one at set-up
};

}  // namespace game
