#include "game/inventory/inventory_bar_clip.h"

#include "game/shell/ads.h"

namespace game {

using platform::PointerEventType;

InventoryBarClip::InventoryBarClip(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  addFrameScript(1, [this] { startFun(); });
}

void InventoryBarClip::startFun() {
  stop();
  auto wire = [this](const char* name, void (InventoryBar::*press)()) {
    DisplayObject& button = object(name);
    button.buttonMode = true;
    button.tabEnabled = false;
    button.on(PointerEventType::Down, "scroll", [this, press](platform::PointerEvent&) {
      InventoryBar& bar = adsOf(*this).bar;
      (bar.*press)();
    });
  };
  wire("mov_up1", &InventoryBar::mov_up1Pressed);
  wire("mov_dwn", &InventoryBar::mov_dwnPressed);
}

}  // namespace game
