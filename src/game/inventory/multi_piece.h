#pragma once
#include <initializer_list>

#include "game/shell/flag_array.h"

namespace game {

class MainTimeline;
struct MyVar;

// Items that stand for several pieces collected one by one and placed one by one.
enum class Counted { Tube, Slidepiece, Lens };

// Content that shows a prepared slide accepted by the slide viewer ("f4" close-up 25, its
// child `box`) and content that takes a placed tablet ("f1" close-up 7, its child `boxes`).
class SlideViewerContent {
 public:
  virtual ~SlideViewerContent() = default;
  virtual void SlideNewpieceHittedFun() = 0;
};
class TabletWellsContent {
 public:
  virtual ~TabletWellsContent() = default;
  virtual void TabletHittedFun() = 0;
};

// Items that behave otherwise than taken once and consumed once: multi-use items handed
// back after each use but the last, counted items, the game's own withdrawals, the slide
// holder's look and the two placement checks.
class MultiPiece {
 public:
  explicit MultiPiece(MainTimeline& ads) : ads_(ads) {}

  // Hand-backs.
  void Stand_Fun();
  void Hammer_Fun();
  void Knife_Fun();
  void Flask_Fun();
  void Zoomlens_Fun();

  // Counted items: the count shown on the item (releases input), the join highlight, a piece
  // picked up, and a piece placed (returns the position it fills, 1..n, or 0 if none).
  void TtextFun() { showCount(Counted::Tube); }
  void StextFun() { showCount(Counted::Slidepiece); }
  void LtextFun() { showCount(Counted::Lens); }
  void TubeStartFun1() { joinHighlight(Counted::Tube); }
  void SlidepieceStartFun1() { joinHighlight(Counted::Slidepiece); }
  void LensStartFun1() { joinHighlight(Counted::Lens); }
  void showCount(Counted kind);
  void joinHighlight(Counted kind);
  void pickUpPiece(Counted kind);
  int placePiece(Counted kind);
  int count(Counted kind) const;

  // Withdrawals: the item leaves the bar without a sound, a lock change or a save.
  void withdraw(int item) { withdraw({item}); }
  void withdraw(std::initializer_list<int> items);
  void Cap1TakeFun() { withdraw(2); }
  void StandTakeFun() { withdraw(3); }
  void TubeTakeFun() { withdraw(10); }
  void Book1TakeFun() { withdraw(12); }
  void Gulcosebottle1TakeFun() { withdraw(15); }
  void KeyrodTakeFun() { withdraw(16); }
  void HammerTakeFun() { withdraw(18); }
  void KnifeTakeFun() { withdraw(21); }
  void Hookpiece2TakeFun() { withdraw(23); }
  void Card1TakeFun() { withdraw(25); }
  void BpmachineTakeFun() { withdraw(26); }
  void SlidepieceTakeFun() { withdraw(34); }
  void SlidepiecesTakeFun() { withdraw(35); }
  void SlideNewPiecesTakeFun() { withdraw({36, 37, 38}); }
  void StethoscopeTakeFun() { withdraw(42); }
  void NewFlaskTakeFun() { withdraw(48); }
  void LensboxTakeFun() { withdraw(52); }
  void LensTakeFun() { withdraw(53); }
  void Pump1TakeFun() { withdraw(55); }
  void ZoomlensTakeFun() { withdraw(58); }
  void Greenbottle2TakeFun() { withdraw(59); }
  void Lighter1TakeFun() { withdraw(60); }

  void SlidepieceVis();
  // The stand's look: its tag counts the two uses away from the ward; once both are done
  // it shows the bed where the stand goes last.
  void StandLookFun();
  void SlideNewpieceHitChkFun();
  void SlidesAddFun();
  void TabletHitChkFun();

 private:
  void handBack(int item, const FlagArray& uses, int count);
  MainTimeline& ads_;
};

}  // namespace game
