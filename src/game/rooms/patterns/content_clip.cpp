/*
 * Gives room and page content its shared moves on top of the platform clip: stacked frame steps,
 * armed children, input blocking, delays and tweens, and the return of the room arrows. Resting
 * frames and stretches both go through onFrame(), so steps for the same frame run in the order
 * they were registered. Game state is reached through context(); the clip itself keeps just its
 * frame steps.
 */
#include "game/rooms/patterns/content_clip.h"

#include "game/navigation/hotspot_clip.h"
#include "game/shell/play_context.h"
#include "platform/display/button.h"

namespace game {

using platform::PointerEventType;

namespace {
constexpr const char* kArmKey = "armed";
}

ContentClip::ContentClip(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {}

PlayContext& ContentClip::context() { return playContextOf(*this); }
MyVar& ContentClip::my() { return context().my; }

void ContentClip::onFrame(int frame, std::function<void()> script) {
  auto& steps = frameSteps_[frame];
  steps.push_back(std::move(script));
  // The first step installs the frame script; later ones just join the list it walks, so a
  // subclass can add to a frame its base already uses.
  if (steps.size() > 1) return;
  addFrameScript(frame, [this, frame] {
    const platform::Watch self = watch();
    const int shown = currentFrame();
    // A step may move the playhead on or discard the clip; the rest of this frame's
    // steps then no longer apply.
    for (size_t i = 0; i < frameSteps_[frame].size(); ++i) {
      if (self.expired() || currentFrame() != shown) return;
      // A copy, because a step may register another for this frame, and a regrown vector would
      // pull away the function being run.
      auto step = frameSteps_[frame][i];
      step();
    }
  });
}

void ContentClip::rest(int frame, std::function<void()> script) {
  onFrame(frame, [this, script = std::move(script)] {
    // Stopping comes first, so a script that sends the playhead on with gotoAndPlay is not halted
    // again.
    stop();
    script();
  });
}

void ContentClip::rest(const std::string& label, std::function<void()> script) {
  // The label is resolved at registration, so an unknown one throws there and not when the frame
  // is reached.
  auto frame = clipClass().frameOf(label);
  if (!frame) throw platform::ContentError(describe() + ": no label " + label);
  rest(*frame, std::move(script));
}

void ContentClip::stretch(int first, int release) {
  onFrame(first, [this] { blockInput(); });
  onFrame(release, [this] { releaseInput(); });
}

void ContentClip::arm(const std::string& child, std::function<void()> onTap) {
  platform::makeButton(object(child), PointerEventType::Click, kArmKey, std::move(onTap));
}

void ContentClip::disarm(const std::string& child) {
  // A child that cannot be found is passed over, so disarming needs no check beforehand.
  if (platform::DisplayObject* node = platform::findByPath(*this, child))
    platform::unmakeButton(*node, PointerEventType::Click, kArmKey);
}

bool ContentClip::selected(int item) {
  ItemClip* clip = context().bar.item(item);
  return clip && clip->selected();
}

void ContentClip::blockInput() { context().DisabledFunc(); }
void ContentClip::releaseInput() { context().EnabledFunc(); }

void ContentClip::after(platform::Millis ms, std::function<void()> step) {
  context().clock.setTimeout(ms, std::move(step), watch());
}

void ContentClip::tweenTo(const std::string& child, platform::Millis ms, const platform::TweenTo& end,
                          std::function<void()> done, platform::Easing easing) {
  context().tweens.to(object(child), ms, end, easing, std::move(done));
}

void ContentClip::fadeIn(const std::string& child, platform::Millis ms, std::function<void()> done) {
  // Just the end alpha is given: for a visible fade the child must already stand at 0, as
  // armSlot() leaves its overlay.
  tweenTo(child, ms, {.alpha = 1.0}, std::move(done));
}

void ContentClip::setLook(int item, int frame) {
  if (ItemClip* clip = context().bar.item(item)) clip->clip("bb").gotoAndStop(frame);
}

HotspotClip* ContentClip::hotspot() { return parent() ? dynamic_cast<HotspotClip*>(parent()) : nullptr; }

void ContentClip::closeItself(int closeUp, bool clearTopCount) {
  MyVar& m = my();
  m.downPressed = false;
  if (clearTopCount) m.TopCount = 0;
  m.FrmArr.set(closeUp, true);
}

void ContentClip::handArrowsBack() {
  // A room built on entry from a screen without arrows (a continued game) has none yet; its
  // entry steps set them once the room stands.
  if (!platform::findByPath(root(), "Down_btn")) return;
  context().BtnVisible_Fun();
  // With no close-up open any more, the rest of the room takes taps again.
  if (!my().downPressed) context().coverRoom(false);
}

}  // namespace game
