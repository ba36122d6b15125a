#pragma once
#include <string>

#include "game/rooms/patterns/content_clip.h"

namespace game {

// One of the holder's three positions (`box1.slidepiece1..3`): a blank slide that a
// treatment item prepares in a short animation ("a2"), resting on "a3" with the prepared
// slide (item::Slide1..Slide3) ready to take once all three positions are treated.
class SlidePosition : public ContentClip {
 public:
  SlidePosition(const platform::ClipClass& cls, platform::ClipFactory& factory, int position);

  int position() const { return position_; }
  // Offers the prepared slide, or hides it when it has been taken.
  void fun1();

 private:
  std::string preparedSlide() const;
  int position_;
};

// The slide holder: slide pieces are placed into the holder
// `box1` one per tap, each position is treated with its own item, and the prepared
// slides are taken out once all three are treated.
class SlideHolderPage : public ContentClip {
 public:
  SlideHolderPage(const platform::ClipClass& cls, platform::ClipFactory& factory);

  // Asked by a position when its treatment ends: with all three treated, every position
  // rests on "a3" and offers its prepared slide.
  void CheckFun();

 private:
  void placePiece();
  void applyTreatments();
  void armHolder();
  SlidePosition& positionClip(int p);
};

// Whether position p (1..3) has been treated, and with which item.
bool slidePositionTreated(const MyVar& m, int p);
int slideTreatmentItem(int p);

}  // namespace game
