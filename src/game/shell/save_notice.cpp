/*
 * Shows the player a strip when a write fails, and hides it again on a click or when the timer
 * runs out. Both ways end in hide(), which cancels the timer before it hides the clip, so a click
 * leaves no timer pending.
 */
#include "game/shell/save_notice.h"

#include "game/shell/main_timeline.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/storage/atomic_file.h"

namespace game {

SaveNoticeClip::SaveNoticeClip(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  addFrameScript(1, [this] {
    platform::makeButton(*this, platform::PointerEventType::Click, "close", [this] { mainTimelineOf(*this).saveNotice.hide(); });
  });
}

SaveNoticeClip* SaveNotice::clip() { return dynamic_cast<SaveNoticeClip*>(platform::findByPath(ads_, "saveNotice")); }

void SaveNotice::writeFailed(std::error_code error) {
  if (told_) return;
  SaveNoticeClip* clip = this->clip();
  if (!clip) return;
  // Set only once the clip has been found: a failure that comes while there is no strip to show
  // does not use up the one notice.
  told_ = true;
  clip->text("notice_txt").text = "Progress cannot be saved: " + platform::saveFailureInWords(error) + ".";
  clip->visible = true;
  // Shown once per run, so no earlier timer is left to cancel.
  hideTimer_ = ads_.runtime().clock().setTimeout(kShownMs, [this] { hide(); }, clip->watch());
}

void SaveNotice::hide() {
  ads_.runtime().clock().cancel(hideTimer_);
  hideTimer_ = {};
  if (auto* clip = platform::findByPath(ads_, "saveNotice")) clip->visible = false;
}

std::string SaveNotice::shownText() {
  SaveNoticeClip* clip = this->clip();
  return clip && clip->visible ? clip->text("notice_txt").text : std::string();
}

}  // namespace game
