/*
 * Gives the house services one shared overlay clip, along with small helpers for wiring controls
 * and delaying work.
 */
#include "platform/adverts/house_overlay.h"

#include "platform/display/button.h"

namespace platform {

Clip& houseCard(Runtime& runtime, const std::string& name) {
  Stage& stage = runtime.stage();
  // The stage keeps the overlay, so later calls find it there; a null overlay means no card was
  // requested yet.
  if (!stage.overlay()) stage.setOverlay(runtime.factory().create("HouseAdverts"));
  return stage.overlay()->clip(name);
}

void wireHouseControl(DisplayObject& control, const std::string& key, std::function<void()> action) {
  makeButton(control, PointerEventType::Click, key, std::move(action));
}

TimerId later(Runtime& runtime, Millis delay, std::function<void()> work) {
  return runtime.clock().setTimeout(delay, std::move(work));
}

}  // namespace platform
