#pragma once
#include <string>
#include <system_error>

#include "platform/display/clip.h"
#include "platform/time/virtual_clock.h"

namespace game {

class MainTimeline;

// `saveNotice`: a strip at the top of every screen saying that progress cannot be saved and
// why, in `notice_txt`. A tap on it puts it away, and so do a few seconds; the rest of the
// screen stays as live as ever.
class SaveNoticeClip : public platform::Clip {
 public:
  static constexpr const char* kClassName = "SaveNotice";
  SaveNoticeClip(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

// Tells the player once per run, at the first write of the saved game or the preferences
// that fails; later failures are only logged by the record.
class SaveNotice {
 public:
  static constexpr platform::Millis kShownMs = 8000;
  explicit SaveNotice(MainTimeline& ads) : ads_(ads) {}

  void writeFailed(std::error_code error);
  void hide();
  // The text on show, or empty while the notice is hidden.
  std::string shownText();

 private:
  SaveNoticeClip* clip();
  MainTimeline& ads_;
  bool told_ = false;
  platform::TimerId hideTimer_;
};

}  // namespace game
