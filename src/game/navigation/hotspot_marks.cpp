/*
 * Draws rings around whatever can be tapped while a hint is asked for by a long press or the Space
 * key. The input handlers only change the held flags and the linger timer through hold; the
 * drawing is done by refresh, which runs after every event and compares what is wanted with what
 * is drawn. The rings are the children of one layer, and drawnIn_ remembers that layer while it
 * holds any.
 */
#include "game/navigation/hotspot_marks.h"

#include "game/navigation/hotspot_mark.h"
#include "game/shell/main_timeline.h"
#include "platform/display/tappable.h"

namespace game {

HotspotMarks::HotspotMarks(MainTimeline& ads) : ads_(ads) {
  platform::Runtime& runtime = ads.services.runtime;
  // A long press that starts off the picture passes false, so it asks for no rings.
  runtime.longPress().listen([this](platform::Point at) { hold(pointerHeld_, onPicture(at)); },
                             [this] { hold(pointerHeld_, false); }, ads.watch());
  platform::AppLifecycle& lifecycle = ads.services.lifecycle;
  auto space = [this](platform::KeyEvent& key, bool down) {
    if (key.name != "Space") return;
    key.preventDefault();  // a browser would scroll the page
    hold(keyHeld_, down);
  };
  lifecycle.onKeyDown([space](platform::KeyEvent& key) { space(key, true); });
  lifecycle.onKeyUp([space](platform::KeyEvent& key) { space(key, false); });
  // Out of sight the key's or the pointer's release may never come.
  lifecycle.onDeactivate([this] {
    hold(keyHeld_, false);
    hold(pointerHeld_, false);
  });
  runtime.afterEveryEvent([this] { refresh(); }, ads.watch());
}

int HotspotMarks::count() const {
  const platform::Clip* layer = drawnIn_.get();
  return layer ? layer->numChildren() : 0;
}

// The argument must be pointerHeld_ or keyHeld_ itself, as it is changed in place. Repeated
// key-down events while Space is held stop at the first test. A real change cancels a running
// linger, and a new one starts only when both are up: letting go of Space during a long press
// starts no timer until the press ends too.
void HotspotMarks::hold(bool& held, bool down) {
  if (held == down) return;
  held = down;
  platform::VirtualClock& clock = ads_.services.runtime.clock();
  if (linger_) clock.cancel(linger_);
  linger_ = {};
  if (!pointerHeld_ && !keyHeld_) linger_ = clock.setTimeout(kLingerMs, [this] { linger_ = {}; }, ads_.watch());
}

// linger_ counts as true only while its timer is pending, because both firing and cancelling reset
// it to an empty id.
bool HotspotMarks::wanted() const { return pointerHeld_ || keyHeld_ || linger_; }

platform::Clip* HotspotMarks::room() const {
  const RoomInfo* info = ads_.nav.currentRoom();
  return info ? ads_.nav.container(info->index) : nullptr;
}

// Frame 1 counts as the closed panel.
platform::Clip* HotspotMarks::openPanel() const {
  platform::Clip* panel = ads_.findClip("panel");
  return panel && panel->currentFrame() != 1 ? panel : nullptr;
}

std::vector<platform::DisplayObject*> HotspotMarks::marked() const {
  std::vector<platform::DisplayObject*> out;
  if (platform::Clip* box = room()) out.push_back(box);
  if (platform::Clip* panel = openPanel())
    if (platform::Clip* page = panel->findClip("page")) out.push_back(page);
  return out;
}

// A control lying over the room is hit itself and is not within the picture, so a press on it does
// not count. The bounds decide only when nothing is hit at that point.
bool HotspotMarks::onPicture(platform::Point at) const {
  const platform::DisplayObject* hit = ads_.services.runtime.stage().hitTest(at);
  auto on = [&](const platform::Clip* picture) {
    return picture && (hit ? platform::within(hit, *picture) : platform::visibleStageBounds(*picture).contains(at));
  };
  return on(room()) || on(openPanel());
}

void HotspotMarks::refresh() {
  const bool on = wanted();
  // Spares the search of the display tree when there is nothing to show or clear. If rings are
  // still drawn it goes on with a null layer, which empties the old one below.
  if (!on && !drawnIn_) return;
  platform::Clip* layer = on && ads_.inRoom() ? ads_.findClip(kLayer) : nullptr;
  std::vector<platform::Rect> rings;
  if (layer) {
    // The visible bounds are in stage coordinates, while fit expects those of the layer the rings
    // are added to.
    const platform::Affine toLayer = layer->globalTransform().inverse();
    const platform::Stage& stage = ads_.services.runtime.stage();
    for (platform::DisplayObject* part : marked())
      for (const platform::DisplayObject* object : platform::tappableObjects(stage, *part))
        if (const platform::Rect shown = platform::visibleStageBounds(*object); !shown.empty())
          rings.push_back(toLayer.mapRect(shown));
  }
  if (platform::Clip* old = drawnIn_.get(); old && old != layer)
    while (old->numChildren() > 0) old->removeChild(old->childAt(old->numChildren() - 1));
  // Stays null when the layer is there but nothing can be tapped; the loop below then removes any
  // rings left in it.
  drawnIn_ = rings.empty() ? nullptr : layer;
  if (!layer) return;
  // The rings already drawn are fitted again rather than made anew: a refresh that finds
  // the same hotspots then leaves the screen as it was.
  const int wantedRings = static_cast<int>(rings.size());
  while (layer->numChildren() > wantedRings) layer->removeChild(layer->childAt(layer->numChildren() - 1));
  while (layer->numChildren() < wantedRings) {
    platform::DisplayObject& added = layer->addChild(layer->factory().create(HotspotMark::kClassName));
    added.asClip()->start();
  }
  // The cast is unchecked, so nothing but HotspotMark clips may be put in this layer.
  for (int i = 0; i < wantedRings; ++i)
    static_cast<HotspotMark*>(layer->childAt(i))->fit(rings[static_cast<size_t>(i)]);
}

}  // namespace game
