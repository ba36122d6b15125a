/*
 * Two clips that restrict input: one takes a child button out of tabbing, the other switches off
 * its own pointer input.
 */
#include "game/shell/shell_clips.h"

namespace game {

FocusFreeButton::FocusFreeButton(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  addFrameScript(1, [this] { object("aa").tabEnabled = false; });
}

PassThroughOverlay::PassThroughOverlay(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : Clip(cls, factory) {
  mouseEnabled = false;
  mouseChildren = false;
}

}  // namespace game
