#pragma once
#include "game/rooms/patterns/content_clip.h"

namespace game {

// The new flask: three acids poured in a fixed order, each followed by a door of
// its stand that opens with a short animation; behind the third door lies flask 3.
// Nothing on the page reacts before the acid order has been read off the BP machine.
class NewFlaskPage : public ContentClip {
 public:
  NewFlaskPage(const platform::ClipClass& cls, platform::ClipFactory& factory);

  struct AcidStep;

 private:
  void restOn(const AcidStep& step);
  void armTarget(const AcidStep& step);
  void doorReady(const AcidStep& step);
  void offerFlask();
};

}  // namespace game
