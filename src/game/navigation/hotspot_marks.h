#pragma once
#include <vector>

#include "platform/display/clip_ref.h"
#include "platform/display/display_object.h"
#include "platform/time/virtual_clock.h"

namespace platform {
class Clip;
}

namespace game {

class MainTimeline;

// Shows the player what to tap: while a long press rests on a spot of the room or close-up
// that is no hotspot, or the Space key is held, and for a while after, every object there
// that would react to a tap now wears a glowing ring. What reacts is read from the display
// tree's listeners and hit testing; the rings take no taps and change nothing in the game.
class HotspotMarks {
 public:
  static constexpr platform::Millis kLingerMs = 1500;
  // The layer of the main timeline the rings are drawn in, above the rooms, the panel and
  // the bar and below the dialogs and notices.
  static constexpr const char* kLayer = "hotspotMarks";
  static constexpr const char* kLayerClass = "HotspotMarks";

  explicit HotspotMarks(MainTimeline& ads);

  int count() const;  // rings shown now

 private:
  void hold(bool& held, bool down);
  bool wanted() const;
  // The room on screen with its close-up, and the examination panel while it is open.
  platform::Clip* room() const;
  platform::Clip* openPanel() const;
  // What is marked: the room and the page on the panel, not the panel's own close button.
  std::vector<platform::DisplayObject*> marked() const;
  // Whether a press there is on the room or the panel, on no other control of the screen.
  bool onPicture(platform::Point at) const;
  void refresh();

  MainTimeline& ads_;
  bool pointerHeld_ = false, keyHeld_ = false;
  platform::TimerId linger_;
  platform::ClipRef<platform::Clip> drawnIn_;  // the layer holding the rings shown
};

}  // namespace game
