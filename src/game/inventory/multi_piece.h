#pragma once

namespace game {

class Ads;

// Counted items (10 tube, 34 slide piece, 53 lens), the slide holder's look and the lent
// zoom lens.
class MultiPiece {
 public:
  explicit MultiPiece(Ads& ads) : ads_(ads) {}
  void TtextFun();
  void StextFun();
  void LtextFun();
  void SlidepieceVis();
  void Zoomlens_Fun();

 private:
  void showCount(int item, int count);
  Ads& ads_;
};

}  // namespace game
