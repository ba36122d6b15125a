#include "game/inventory/pages/pages_two_to_eight.h"
#include "game/shell/play_context.h"

namespace game {

namespace {
constexpr int kMachine = 26;
constexpr int kKnife = 21;
}  // namespace

BpMachinePage::BpMachinePage(const platform::ClipClass& cls, platform::ClipFactory& factory)
    : ContentClip(cls, factory) {
  rest(1, [this] {
    if (my().KnifeHitArr.isTrue(1)) {
      gotoAndStop("a2");
      return;
    }
    armSlot("box1", {{kKnife, [this] { return my().KnifeHitArr.isFalse(1); }, [this] { my().KnifeHitArr.set(1, true); },
                      [this] {
                        // The cut shows briefly; the knife then comes back to the bar on "a2".
                        fadeIn("ncNew", 400, [this] {
                          tweenTo("ncNew", 300, {.alpha = 0.0}, [this] {
                            releaseInput();
                            gotoAndStop("a2");
                          });
                        });
                      }}},
            "ncNew");
  });
  rest("a2", [this] { doorStage(); });
  rest("a3", [this] {
    my().AcidClue = true;
    setLook(kMachine, 3);
  });
}

void BpMachinePage::doorStage() {
  MyVar& m = my();
  if (m.KnifeHitArr.isTrue(1) && !m.knife1_hitted) {
    m.knife1_hitted = true;
    context().pieces.Knife_Fun();
  }
  // After its last use the knife is withdrawn rather than taken, and no spin-in releases input.
  if (m.KnifeHitArr.isTrue(1) && m.KnifeHitArr.isTrue(2)) releaseInput();
  if (m.OpenArr.isTrue(5)) {
    gotoAndStop("a3");
    return;
  }
  setLook(kMachine, 2);
  arm("open5door", [this] {
    context().bar.RemFun();
    my().OpenArr.set(5, true);
    disarm("open5door");
    gotoAndStop("a3");
  });
}

}  // namespace game
