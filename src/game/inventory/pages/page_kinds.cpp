/*
 * Runs two kinds of examination page from a spec: one waits for an item, the other for a tap on a
 * door, and both then offer a reward. Frame 1 reads the spec's flag and jumps straight to the open
 * stage if the first step was done earlier, so a page shown again resumes from the flags. Taking
 * the reward ends in handOverReward.
 */
#include "game/inventory/pages/page_kinds.h"

#include "game/shell/play_context.h"

namespace game {

// A give function replaces subtakeInv rather than adding to it, so it must bring the reward into
// the bar itself.
void handOverReward(PlayContext& play, int examined, int rewardItem, const std::function<void(PlayContext&)>& give) {
  play.pieces.withdraw(examined);
  if (give) give(play);
  else play.bar.subtakeInv(rewardItem);
  play.panel.panel_close();
}

UseThenTakePage::UseThenTakePage(const platform::ClipClass& cls, platform::ClipFactory& factory,
                                 const UseThenTakeSpec& spec)
    : ContentClip(cls, factory), spec_(spec) {
  rest(1, [this] {
    if (spec_.used.isSet(my())) {
      gotoAndStop("a2");
      return;
    }
    armSlot("box1",
            {{spec_.accepts, [this] { return spec_.used.isUnset(my()); }, [this] { spec_.used.set(my()); },
              [this] {
                fadeIn("ncNew", spec_.fadeInMs, [this] {
                  // With 500 and 0 the page settles after 500 ms with the overlay still shown;
                  // with 400 and 500 it settles after 900 ms with the overlay faded away.
                  if (spec_.fadeOutMs == 0) {
                    settleOn("a2");
                    return;
                  }
                  tweenTo("ncNew", spec_.fadeOutMs, {.alpha = 0.0}, [this] { settleOn("a2"); });
                });
              }}},
            "ncNew");
  });
  rest("a2", [this] { offerReward(); });
}

void UseThenTakePage::offerReward() {
  if (spec_.taken.isSet(my())) {
    object(spec_.reward).visible = false;
    return;
  }
  releaseInput();
  armPickup(spec_.reward, {spec_.rewardItem, [this] { return spec_.taken.isSet(my()); },
                           [this] { spec_.taken.set(my()); },
                           [this] { handOverReward(context(), spec_.examined, spec_.rewardItem); }});
  setLook(spec_.examined, 2);
}

OpenThenTakePage::OpenThenTakePage(const platform::ClipClass& cls, platform::ClipFactory& factory,
                                   const OpenThenTakeSpec& spec)
    : ContentClip(cls, factory), spec_(spec) {
  // An animated page uses "a2" for the start of its animation, so its open stage is tied to "a3",
  // both for the jump and for the rest step.
  const char* openLabel = spec_.animated ? "a3" : "a2";
  rest(1, [this, openLabel] {
    if (spec_.opened.isSet(my())) {
      gotoAndStop(openLabel);
      return;
    }
    arm(spec_.door, [this, openLabel] {
      context().bar.RemFun();
      spec_.opened.set(my());
      disarm(spec_.door);
      if (spec_.animated) gotoAndPlay("a2");
      else gotoAndStop(openLabel);
    });
  });
  if (spec_.animated) stretch(2, 9);
  rest(openLabel, [this] { openStage(); });
}

void OpenThenTakePage::openStage() {
  // Runs each time the open stage is reached, also on a page opened again or already emptied, so
  // onOpen must bear repeating.
  if (spec_.onOpen) spec_.onOpen(context());
  // This test has to come before the reward is looked up by name, as the name may be null here.
  if (!spec_.reward) {
    setLook(spec_.examined, 2);
    return;
  }
  if (spec_.taken.isSet(my())) {
    object(spec_.reward).visible = false;
    return;
  }
  armPickup(spec_.reward, {spec_.rewardItem, [this] { return spec_.taken.isSet(my()); },
                           [this] { spec_.taken.set(my()); },
                           [this] { handOverReward(context(), spec_.examined, spec_.rewardItem, spec_.give); }});
  setLook(spec_.examined, 2);
}

}  // namespace game
