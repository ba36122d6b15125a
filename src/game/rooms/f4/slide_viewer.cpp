// Close-up 25: the slide viewer. The three prepared slides, put in and looked at in their
// order, show on its screen the symbols of the locker lock in room "main".
#include "game/inventory/multi_piece.h"
#include "game/rooms/f4/f4_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game::f4 {

namespace {

constexpr int kSlides = 3;
constexpr platform::Millis kFadeInMs = 100, kLookMs = 700;

std::string picture(int slide) { return "SlideNewpiece" + std::to_string(slide); }

class SlideViewer : public ContentClip, public SlideViewerContent {
 public:
  SlideViewer(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest("a1", [this] {
      if (!my().SlideDone) {
        SlideNewpieceHitFun();
        return;
      }
      for (int k = 1; k <= kSlides; ++k)
        if (my().SlideNewpieceHitArr.isFalse(k)) object(picture(my().SlideNewpieceArr.at(k))).visible = false;
    });
  }

  // The slide just accepted slides into view on the stage; the bar keeps its place hidden.
  void SlideNewpieceHittedFun() override {
    MyVar& m = my();
    const int slide = m.SlideNewpieceCount;
    if (m.SlideNewpieceCheckCount < 1 || slide != m.SlideNewpieceCheckArr.at(m.SlideNewpieceCheckCount)) return;
    platform::DisplayObject& pic = object(picture(slide));
    if (pic.visible) return;
    context().bar.RemFun();
    if (ItemClip* inBar = context().bar.item(slide)) inBar->visible = false;
    disarm("box1");
    blockInput();
    pic.alpha = 0;
    pic.visible = true;
    fadeIn(picture(slide), kFadeInMs, [this, slide] {
      releaseInput();
      arm(picture(slide), [this, slide] { lookAt(slide); });
    });
  }

 private:
  // Hides the slides and waits for the next one.
  void SlideNewpieceHitFun() {
    for (int k = 1; k <= kSlides; ++k) object(picture(my().SlideNewpieceArr.at(k))).visible = false;
    arm("box1", [this] { context().pieces.SlideNewpieceHitChkFun(); });
  }

  // The screen shows the slide for a moment; the third in order seen is the clue.
  void lookAt(int slide) {
    MyVar& m = my();
    blockInput();
    context().bar.RemFun();
    disarm(picture(slide));
    if (++m.SlideNewpieceClueCount >= kSlides) m.SlideClue = true;
    clip(picture(slide)).gotoAndStop(2);
    after(kLookMs, [this, slide] {
      releaseInput();
      clip(picture(slide)).gotoAndStop(1);
      object(picture(slide)).visible = false;
      if (ItemClip* inBar = context().bar.item(slide)) inBar->visible = true;
      context().pieces.SlidesAddFun();
      SlideNewpieceHitFun();
    });
  }
};

}  // namespace

void registerSlideViewer(platform::ClipFactory& factory) { factory.registerType<SlideViewer>("DDDSymbol5_420"); }

void dropSlideOrder(PlayContext& play) {
  MyVar& m = play.my;
  if (m.SlideDone) return;
  play.bar.RemFun();
  m.SlideNewpieceCheckCount = 0;
  m.SlideNewpieceHitCount = 0;
  for (int k = 1; k <= kSlides; ++k) m.SlideNewpieceHitArr.set(k, false);
  for (int slide : {item::Slide1, item::Slide2, item::Slide3})
    if (ItemClip* inBar = play.bar.item(slide)) inBar->visible = true;
}

}  // namespace game::f4
