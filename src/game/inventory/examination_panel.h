#pragma once
#include "platform/display/clip.h"
#include "platform/time/virtual_clock.h"

namespace game {

class MainTimeline;
class ItemClip;

// The examination panel: fifteen frames, frame 1 closed (parked at x 600), frames 2 to 15 the
// pages. Examination items open their page from the bar; pages hand their rewards over and
// close it with panel_close.
class ExaminationPanel {
 public:
  static constexpr double kClosedX = 600;
  static constexpr platform::Millis kCloseDelayMs = 500;

  explicit ExaminationPanel(MainTimeline& ads) : ads_(ads) {}

  // The page item N opens (2..15), or 0 for an item that is not examined.
  static int pageOf(int item);
  // The opening rule, run after the selection step of an item tap; true when it opened.
  bool openFor(ItemClip& item);
  void btncloserfuns();
  void panel_close();
  void reset_close();
  int shownPage();  // 1 when closed
  platform::Clip* clip();
  void wireCloseButton();

 private:
  void show(int page);
  void close();
  MainTimeline& ads_;
};

}  // namespace game
