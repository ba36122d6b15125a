/*
 * Offers the child steelrod as item 43; steelrodNum records the taking, and handOverReward then
 * withdraws the examined item 42 and closes the panel.
 */
#include "game/inventory/pages/page_kinds.h"
#include "game/inventory/pages/pages_two_to_eight.h"
#include "game/shell/play_context.h"

namespace game {

StethoscopePage::StethoscopePage(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : ContentClip(cls, factory) {
  rest(1, [this] {
    armPickup("steelrod", {43, [this] { return my().steelrodNum == 1; }, [this] { my().steelrodNum = 1; },
                           [this] { handOverReward(context(), 42, 43); }});
  });
}

}  // namespace game
