#pragma once
#include <initializer_list>

#include "game/inventory/items.h"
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
  void Cap1TakeFun() { withdraw(item::Cap); }
  void StandTakeFun() { withdraw(item::Stand); }
  void TubeTakeFun() { withdraw(item::Tube); }
  void Book1TakeFun() { withdraw(item::Book); }
  void Gulcosebottle1TakeFun() { withdraw(item::GlucoseBottle); }
  void KeyrodTakeFun() { withdraw(item::KeyRod); }
  void HammerTakeFun() { withdraw(item::Hammer); }
  void KnifeTakeFun() { withdraw(item::Knife); }
  void Hookpiece2TakeFun() { withdraw(item::HookPiece2); }
  void Card1TakeFun() { withdraw(item::Card); }
  void BpmachineTakeFun() { withdraw(item::BpMachine); }
  void SlidepieceTakeFun() { withdraw(item::SlidePiece); }
  void SlidepiecesTakeFun() { withdraw(item::SlideHolder); }
  void SlideNewPiecesTakeFun() { withdraw({item::Slide1, item::Slide2, item::Slide3}); }
  void StethoscopeTakeFun() { withdraw(item::Stethoscope); }
  void NewFlaskTakeFun() { withdraw(item::NewFlask); }
  void LensboxTakeFun() { withdraw(item::LensBox); }
  void LensTakeFun() { withdraw(item::Lens); }
  void Pump1TakeFun() { withdraw(item::Pump1); }
  void ZoomlensTakeFun() { withdraw(item::ZoomLens); }
  void Greenbottle2TakeFun() { withdraw(item::GreenBottle2); }
  void Lighter1TakeFun() { withdraw(item::Lighter1); }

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
