/*
 * Ties the screens, subsystems and game state together. The constructor gives each screen's frame
 * its entry routine and connects subsystems through callbacks, so the bar and the preferences
 * needn't know who answers them. The rest is shared service: the input lock, the test for active
 * play, button wiring and the reset for play again.
 */
#include "game/shell/main_timeline.h"

#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

// Members initialise in declaration order, so services is bound before prefs reads its dataDir and
// before keys registers with its lifecycle.
MainTimeline::MainTimeline(const platform::ClipClass& cls, platform::ClipFactory& factory, GameServices& services_,
         AdvertHooks& hooks)
    : Clip(cls, factory), services(services_), adverts(hooks) {
  addFrameScript(kLoader, [this] { firstFrame(); });
  addFrameScript(kMenu, [this] { menuEntry(); });
  addFrameScript(kInstructions, [this] { instructionEntry(); });
  // The frame is captured by value, so each room's script keeps its own number.
  for (int frame = kFirstRoom; frame <= kLastRoom; ++frame)
    addFrameScript(frame, [this, frame] { nav.roomEntry(frame); });
  addFrameScript(kEndPage, [this] { endEntry(); });
  bar.examination = [this](ItemClip& item) { return panel.openFor(item); };
  prefs.onWriteFailed = [this](std::error_code error) { saveNotice.writeFailed(error); };
  adverts.setUp(*this);
}

MainTimeline& mainTimelineOf(platform::Clip& clip) {
  // A clip not attached under the main timeline has another root and ends in the throw below.
  auto* ads = dynamic_cast<MainTimeline*>(&clip.root());
  if (!ads) throw platform::ContentError(clip.describe() + " is not on the main timeline");
  return *ads;
}

void MainTimeline::DisabledFunc() { services.runtime.stage().setInputEnabled(false); }
void MainTimeline::EnabledFunc() { services.runtime.stage().setInputEnabled(true); }
bool MainTimeline::inputEnabled() const { return services.runtime.stage().inputEnabled(); }

bool MainTimeline::playInFront() const {
  return f.gametimeStart && !f.timedeactive && !f.interstitialUp && !f.videoUp && !my.monVal && !my.Hint_clicked;
}

void MainTimeline::wireButton(const std::string& name, PointerEventType type, const std::string& key,
                     std::function<void()> action, bool handCursor) {
  platform::makeButton(object(name), type, key, std::move(action), handCursor);
}

void MainTimeline::wireRateButton(platform::DisplayObject& button) {
  if (services.settings.ratingUrl.empty()) {
    button.visible = false;
    return;
  }
  platform::makeButton(button, PointerEventType::Down, "rate", [this] { adverts.rateButtonPressed(*this); });
}

// Copies field by field from a fresh PlayFields. Assigning the whole struct would also wipe the
// timer ids gid and tInt, and running ticks could no longer be cancelled.
void MainTimeline::resetvaribl() {
  const PlayFields start;
  f.once = start.once;
  f.timerunss = start.timerunss;
  f.min = start.min;
  f.sec = start.sec;
  f.score = start.score;
  bar.clear();
  f.total = start.total;
  sound.restoreSwitches();  // the player's choice, not the start values
  f.mutStart = start.mutStart;
  f.backArray = start.backArray;
  f.puzzlearry = start.puzzlearry;
  f.arr = start.arr;
  f.dummyarry = start.dummyarry;
  f.clueArr = start.clueArr;
  f.ksk = f.objectTaken = f.gesec = f.sub = f.mm = 0;
}

}  // namespace game
