// The screens of the main timeline other than the rooms: loader, menu, instruction page and
// end page, and the buttons that lead between them.
#include "game/shell/main_timeline.h"
#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

void MainTimeline::firstFrame() {
  f.hasWifi = false;
  f.hasMobile = false;
  object("popUp").visible = false;
  adverts.isConnectionOn(*this);
  adverts.watchNetwork(*this);
  stop();
  // Fitting the stage to the window and single touch points are the host's stage set-up.
  f.gametimePause = f.gameStatus = f.timedeactive = f.gametimeStart = false;
  f.timeCnt = 0;
  auto& lifecycle = services.lifecycle;
  lifecycle.onStageActivate([this] { onResume(); });
  // Every build we make delivers lifecycle notices, so the handlers are always registered:
  // without them going to the background would neither pause nor save.
  lifecycle.onActivate([this] { handleActivate(); });
  lifecycle.onDeactivate([this] { handleDeactivate(); });
  lifecycle.onKeyDown([this](platform::KeyEvent& e) { handleKeys(e); });
  const PlayFields start;
  f.min = start.min;
  f.sec = start.sec;
  f.score = start.score;
  f.once = false;
  sound.restoreSwitches();
  f.total = start.total;
}

void MainTimeline::menuEntry() {
  stop();
  rateButton("rateBtn");
  wireButton("play_btn", PointerEventType::Down, "playNow1", [this] { playNow1(); });
  DisplayObject& load = object("loadbtn");
  load.visible = false;
  if (save.offersContinue()) {
    load.visible = true;
    wireButton("loadbtn", PointerEventType::Click, "loadbtn_fun", [this] { loadbtn_fun(); });
  }
  adverts.menuShown(*this);
}

void MainTimeline::playNow1() {
  sound.playSound("Button");
  platform::unmakeButton(object("play_btn"), PointerEventType::Down, "playNow1");
  save.clear();
  gotoAndStop("instrcutionpage");
}

void MainTimeline::instructionEntry() {
  stop();
  rateButton("rateBtn");
  wireButton("next_btn", PointerEventType::Down, "nxtpage", [this] { nxtpage(); });
}

void MainTimeline::nxtpage() {
  sound.playSound("Button");
  object("next_btn").off(PointerEventType::Down, "nxtpage");
  f.gametimeStart = true;
  f.gameStatus = false;
  my.monopen = true;
  f.timeCnt = 0;
  adverts.initAds(*this);
  adverts.showSmartBanner(*this);
  gotoAndStop("main");
}

void MainTimeline::loadbtn_fun() {
  if (!save.offersContinue()) return;  // the record changed under the menu: nothing to continue
  my.monopen = true;
  f.gametimeStart = true;
  adverts.startAdvertTick(*this);
  adverts.showSmartBanner(*this);
  save.loadFun();
  gotoAndStop(my.lastFrame);
}

void MainTimeline::endEntry() {
  stop();
  rateButton("rateBtn");
  EnabledFunc();
  my.lastFrame = kEndPage;
  save.writeLastFrame(kEndPage);
  sound.stopAll();
  f.gametimeStart = false;
  adverts.destroyAd(*this);
  object("popUp").visible = false;  // the no-network notice stays on the room views
  text("total_txt").text = std::to_string(f.score);
  showEscapeTimes();
  wireButton("again_btn", PointerEventType::Down, "playNow", [this] { playNow(); });
}

void MainTimeline::playNow() {
  sound.playSound("Button");
  resetvaribl();
  my.reset_fun();
  save.clear();
  f.gametimeStart = false;
  adverts.destroyAd(*this);
  gotoAndStop("playpage");
}

}  // namespace game
