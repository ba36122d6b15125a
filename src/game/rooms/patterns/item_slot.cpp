/*
 * Turns a tap on a slot into the use of the selected item, and moves stages on once their use is
 * recorded.
 */
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game {

void ContentClip::armSlot(const std::string& slot, std::vector<SlotUse> uses, const std::string& overlay,
                          bool disarmAfterUse) {
  if (!overlay.empty()) object(overlay).alpha = 0;
  arm(slot, [this, slot, uses = std::move(uses), disarmAfterUse] {
    for (const SlotUse& u : uses) {
      // A use that is not ready is passed over, so the first one both selected and ready wins, and
      // a single tap records one use.
      if (!selected(u.item) || !u.ready()) continue;
      PlayContext& a = context();
      blockInput();
      a.bar.RemFun();
      u.use();
      a.bar.coomonremo();
      if (disarmAfterUse) disarm(slot);
      if (u.react) u.react();
      return;
    }
  });
}

void ContentClip::armSlotOrMoveOn(const OneUseStage& stage) {
  const FlagRef used = stage.used;
  if (used.isSet(my())) {
    gotoAndStop(stage.after);
    return;
  }
  armSlot(stage.slot,
          {{stage.item, [this, used] { return used.isUnset(my()); }, [this, used] { used.set(my()); }, stage.react}},
          stage.overlay);
}

void ContentClip::settleOn(const std::string& stage) {
  const platform::Watch self = watch();
  // Fetched before the jump: the stage's script may discard this clip, and context() needs it
  // alive.
  PlayContext& a = context();
  gotoAndStop(stage);
  if (self.expired() || !isPlaying()) a.EnabledFunc();
}

}  // namespace game
