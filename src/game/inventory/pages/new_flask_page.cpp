#include "game/inventory/pages/new_flask_page.h"

#include <array>

#include "game/inventory/pages/page_kinds.h"
#include "game/shell/play_context.h"

namespace game {

namespace {
constexpr int kNewFlask = 48;
constexpr int kFlaskThree = 49;
constexpr platform::Millis kPourMs = 500;
}  // namespace

// One acid of the three: where the page rests waiting for it, what it accepts, the door
// (the overlay, once the acid is in) and the flask's looks before and after the pour.
struct NewFlaskPage::AcidStep {
  const char* rest;  // nullptr: frame 1
  const char* target;
  int acid;
  int acidFlag;  // element of AcidHitArr
  const char* overlay;
  int doorFlag;     // element of OpenArr
  int lookWaiting;  // 0: the flask keeps the look it has
  int lookFilled;
  const char* animation;
  int animFirst, animRelease;
  const char* next;   // the resting stage after the door's animation
  bool waitsForClue;  // the first acid: nothing reacts until the order is known
  bool lastDoor;      // opening it also sends the BP machine away
};

namespace {

const std::array<NewFlaskPage::AcidStep, 3> kSteps = {{
    {nullptr, "box1", 46, 1, "ncNew1", 8, 0, 2, "a2", 2, 30, "a3", true, false},
    {"a3", "box2", 45, 2, "ncNew2", 9, 3, 4, "a4", 32, 63, "a5", false, false},
    {"a5", "box3", 47, 3, "ncNew3", 10, 5, 6, "a6", 65, 94, "a7", false, true},
}};

}  // namespace

NewFlaskPage::NewFlaskPage(const platform::ClipClass& cls, platform::ClipFactory& factory) : ContentClip(cls, factory) {
  for (const AcidStep& step : kSteps) {
    if (step.rest)
      rest(step.rest, [this, &step] { restOn(step); });
    else
      rest(1, [this, &step] { restOn(step); });
    stretch(step.animFirst, step.animRelease);
  }
  rest("a7", [this] { offerFlask(); });
}

void NewFlaskPage::restOn(const AcidStep& step) {
  MyVar& m = my();
  if (m.OpenArr.isTrue(step.doorFlag)) {
    gotoAndStop(step.next);
    return;
  }
  if (m.AcidHitArr.isTrue(step.acidFlag)) {
    doorReady(step);
    return;
  }
  // Until the order is known the page only shows the flask.
  if (step.waitsForClue && !m.AcidClue) {
    object(step.overlay).alpha = 0;
    return;
  }
  if (step.lookWaiting) setLook(kNewFlask, step.lookWaiting);
  armTarget(step);
}

void NewFlaskPage::armTarget(const AcidStep& step) {
  armSlot(step.target,
          {{step.acid, [this, &step] { return my().AcidHitArr.isFalse(step.acidFlag); },
            [this, &step] { my().AcidHitArr.set(step.acidFlag, true); },
            [this, &step] {
              fadeIn(step.overlay, kPourMs, [this, &step] {
                setLook(kNewFlask, step.lookFilled);
                doorReady(step);
              });
            }}},
          step.overlay);
}

// The acid is in: the overlay now shows it in place and is the door to open.
void NewFlaskPage::doorReady(const AcidStep& step) {
  releaseInput();
  object(step.target).visible = false;
  object(step.overlay).alpha = 1;
  arm(step.overlay, [this, &step] {
    context().bar.RemFun();
    my().OpenArr.set(step.doorFlag, true);
    disarm(step.overlay);
    if (step.lastDoor) context().pieces.BpmachineTakeFun();
    gotoAndPlay(step.animation);
  });
}

void NewFlaskPage::offerFlask() {
  if (my().FlaskTakeArr.isTrue(3)) {
    object("flask3").visible = false;
    return;
  }
  armPickup("flask3",
            {kFlaskThree, [this] { return my().FlaskTakeArr.isTrue(3); }, [this] { my().FlaskTakeArr.set(3, true); },
             [this] { handOverReward(context(), kNewFlask, kFlaskThree); }});
  setLook(kNewFlask, 7);
}

}  // namespace game
