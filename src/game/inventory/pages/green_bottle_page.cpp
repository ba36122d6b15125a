/*
 * Takes the bottle through three resting stages: the cloth on frame 1, the lighter on "a2" and the
 * pickup on "a4", reached by playing from "a3". The first two test their flag on arrival and jump
 * ahead when it is set, so a reopened page settles at the first step still to be done.
 */
#include "game/inventory/pages/page_kinds.h"
#include "game/inventory/pages/pages_two_to_eight.h"
#include "game/shell/play_context.h"

namespace game {

namespace {
constexpr int kGreenBottle = 59;
constexpr int kCloth = 30;
constexpr int kLighter = 61;
constexpr int kGreenBottle3 = 62;
constexpr const char* kDecorations[] = {"gb1", "gb2", "gb3", "gb4"};
}  // namespace

GreenBottlePage::GreenBottlePage(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : ContentClip(cls, factory) {
  rest(1, [this] {
    if (my().cloth1_hitted) {
      gotoAndStop("a2");
      return;
    }
    armSlot("box1",
            {{kCloth, [this] { return !my().cloth1_hitted; }, [this] { my().cloth1_hitted = true; },
              [this] { fadeIn("ncNew", 500, [this] { settleOn("a2"); }); }}},
            "ncNew");
  });
  rest("a2", [this] { lighterStage(); });
  stretch(3, 24);  // the flame burns the seal off
  rest("a4", [this] { bottleStage(); });
}

void GreenBottlePage::lighterStage() {
  if (my().LighterHitArr.isTrue(1)) {
    gotoAndStop("a4");
    return;
  }
  releaseInput();
  // Looks 2 here and 3 in bottleStage match what the item table restores from the cloth and
  // lighter flags.
  setLook(kGreenBottle, 2);
  armSlot("box2", {{kLighter, [this] { return my().LighterHitArr.isFalse(1); },
                    [this] { my().LighterHitArr.set(1, true); }, [this] { gotoAndPlay("a3"); }}});
}

void GreenBottlePage::bottleStage() {
  // The pickup action below keeps its own copy of this lambda, as it can run after bottleStage has
  // returned.
  auto hideAll = [this] {
    object("greenbottle3").visible = false;
    for (const char* d : kDecorations) object(d).visible = false;
  };
  // Returning before armPickup keeps a reopened page from offering the bottle twice.
  if (my().GreenbottleTakeArr.isTrue(3)) {
    hideAll();
    return;
  }
  armPickup("greenbottle3", {kGreenBottle3, [this] { return my().GreenbottleTakeArr.isTrue(3); },
                             [this, hideAll] {
                               my().GreenbottleTakeArr.set(3, true);
                               hideAll();
                             },
                             [this] { handOverReward(context(), kGreenBottle, kGreenBottle3); }});
  setLook(kGreenBottle, 3);
}

}  // namespace game
