/*
 * Stops the bar clip on its first frame and makes its two scroll buttons call the bar logic on the
 * main timeline, which is looked up at each press rather than at wiring.
 */
#include "game/inventory/inventory_bar_clip.h"

#include "game/shell/main_timeline.h"
#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

InventoryBarClip::InventoryBarClip(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  addFrameScript(1, [this] { startFun(); });
}

void InventoryBarClip::startFun() {
  stop();
  platform::makeButton(object("mov_up1"), PointerEventType::Down, "scroll", [this] { mainTimelineOf(*this).bar.mov_up1Pressed(); });
  platform::makeButton(object("mov_dwn"), PointerEventType::Down, "scroll", [this] { mainTimelineOf(*this).bar.mov_dwnPressed(); });
}

}  // namespace game
