// The start routine: once per play-through, on the first entry into a room view.
#include "game/inventory/item_clip.h"
#include "game/shell/main_timeline.h"

namespace game {

using platform::PointerEventType;

namespace {

void setLook(MainTimeline& ads, int item, int frame) {
  if (ItemClip* clip = ads.bar.item(item)) clip->clip("bb").gotoAndStop(frame);
}

}  // namespace

void MainTimeline::restoreItemLooks() {
  const MyVar& m = my;
  pieces.StandLookFun();
  if (m.steel1_hitted) setLook(*this, 15, 2);
  if (m.HookpieceHitTakeArr.isTrue(1)) setLook(*this, 23, 2);
  if (m.OpenArr.isTrue(3)) setLook(*this, 2, 2);
  if (m.cloth1_hitted) setLook(*this, 59, m.LighterHitArr.isTrue(1) ? 3 : 2);
  if (m.KnifeHitArr.isTrue(1)) setLook(*this, 26, 2);
  if (m.CutterHitArr.isTrue(1)) setLook(*this, 16, 2);
  if (m.AcidHitArr.isTrue(1)) {
    const int look = m.OpenArr.isTrue(10)     ? 7
                     : m.AcidHitArr.isTrue(3) ? 6
                     : m.OpenArr.isTrue(9)    ? 5
                     : m.AcidHitArr.isTrue(2) ? 4
                     : m.OpenArr.isTrue(8)    ? 3
                                              : 2;
    setLook(*this, 48, look);
  }
  if (m.OpenArr.isTrue(4)) setLook(*this, 25, 2);
  // Slides: item 35 is handed over if a piece lies placed but it never reached the bar,
  // and only while a prepared slide is still to be taken from it: once all are taken it
  // has been used up, whatever slidesNum says.
  const bool piecePlaced =
      my.SlidepieceHitArr.isTrue(1) || my.SlidepieceHitArr.isTrue(2) || my.SlidepieceHitArr.isTrue(3);
  const bool slideLeft =
      !my.SlidepieceTakeArr.isTrue(4) || !my.SlidepieceTakeArr.isTrue(5) || !my.SlidepieceTakeArr.isTrue(6);
  if (piecePlaced && slideLeft && my.slidesNum == 0) {
    my.slidesNum = 1;
    bar.subtakeInv(35);
  }
  if (my.slidesNum == 1) pieces.SlidepieceVis();
  if (m.OpenArr.isTrue(11)) setLook(*this, 60, 2);
  if (m.OpenArr.isTrue(1)) setLook(*this, 12, 2);
  if (m.plaster1_hitted) setLook(*this, 55, 2);
}

void MainTimeline::coomonfunscalls() {
  if (f.once) return;
  object("popUp").visible = false;
  adverts.isConnectionOn(*this);
  adverts.hideOffer(*this);
  wireButton("walk_btn", PointerEventType::Click, "walk_fun", [this] { adverts.walk_fun(*this); });
  EnabledFunc();
  f.once = true;
  my.HitClip = false;
  clock.start();
  if (!f.bg_mut) sound.startMusic();
  clock.showTime();
  bar.layOut();
  adverts.showSmartBanner(*this);
  for (const char* name : {"Right_btn", "Left_btn", "Down_btn", "pannals"}) object(name).buttonMode = true;
  wireButton("Right_btn", PointerEventType::Down, "Right_btnFun", [this] { nav.Right_btnFun(); });
  wireButton("Left_btn", PointerEventType::Down, "Left_btnFun", [this] { nav.Left_btnFun(); });
  wireButton("Down_btn", PointerEventType::Down, "Down_btnFun", [this] { nav.Down_btnFun(); });
  wireButton("mute_btn", PointerEventType::Down, "mutefun", [this] { sound.mutefun(); });
  rateButton("mute_bg.rateBtn");
  restoreItemLooks();

  // A game continued with a half-done close-up open drops that work, as leaving would.
  if (const RoomInfo* room = nav.currentRoom()) nav.leaveResets(*room, false);

  if (my.gasfiller_hitted) {
    clock.stop();
    gotoAndStop("finalpages");
    return;
  }
  pieces.LtextFun();
  pieces.StextFun();
  pieces.TtextFun();
  bar.inventrys();
}

}  // namespace game
