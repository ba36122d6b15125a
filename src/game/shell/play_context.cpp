/*
 * Gives content a narrow way into the game: references to the subsystems it may use, and calls
 * passed on to the main timeline, which keeps the state.
 */
#include "game/shell/play_context.h"

#include "game/navigation/room_table.h"
#include "game/shell/main_timeline.h"

namespace game {

// The clock and tweens come through runtime(), which reads services, so the timeline must have
// bound that first.
PlayContext::PlayContext(MainTimeline& timeline)
    : my(timeline.my),
      bar(timeline.bar),
      pieces(timeline.pieces),
      sound(timeline.sound),
      panel(timeline.panel),
      clock(timeline.runtime().clock()),
      tweens(timeline.runtime().tweens()),
      timeline_(timeline) {}

// Throws ContentError for a clip whose root isn't the main timeline.
PlayContext& playContextOf(platform::Clip& clip) { return mainTimelineOf(clip).playContext; }

void PlayContext::DisabledFunc() { timeline_.DisabledFunc(); }
void PlayContext::EnabledFunc() { timeline_.EnabledFunc(); }

void PlayContext::Bg_Fun(int room) { timeline_.nav.Bg_Fun(room); }
void PlayContext::coverRoom(bool covered) { timeline_.nav.coverRoom(covered); }
void PlayContext::BtnVisible_Fun() { timeline_.nav.BtnVisible_Fun(); }

void PlayContext::goToRoom(const std::string& label) {
  // Checked before moving, so a wrong label leaves the current screen in place.
  if (!roomByLabel(label)) throw platform::ContentError("content walks to " + label + ", which is no room view");
  timeline_.gotoAndStop(label);
}

void PlayContext::endOfPlay() {
  timeline_.object("Right_btn").visible = false;
  timeline_.object("Left_btn").visible = false;
  timeline_.adverts.stopAdvertTick(timeline_);
  timeline_.f.gameStatus = true;
  bar.allremovedfuns();
}

void PlayContext::showEndPage() {
  // The bar is emptied here as well as in endOfPlay, before the frame changes.
  bar.allremovedfuns();
  timeline_.gotoAndStop("finalpages");
}

}  // namespace game
