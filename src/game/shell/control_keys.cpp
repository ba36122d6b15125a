#include "game/shell/control_keys.h"

#include <algorithm>

#include "game/shell/main_timeline.h"
#include "game/shell/sound_options_panel.h"
#include "platform/display/tappable.h"

namespace game {

namespace {

constexpr int kBarKeys = 6;  // the bar's window shows six slots

std::function<platform::DisplayObject*(MainTimeline&)> named(const char* path) {
  return [path](MainTimeline& ads) { return platform::findByPath(ads, path); };
}

// The item in the bar's `k`th slot from the left of those the bar's window shows.
std::function<platform::DisplayObject*(MainTimeline&)> barSlot(int k) {
  return [k](MainTimeline& ads) -> platform::DisplayObject* {
    std::vector<std::pair<double, size_t>> shown;  // left edge, position in the order list
    for (size_t a = 0;; ++a) {
      const platform::DisplayObject* slot = ads.bar.slot(static_cast<int>(a));
      if (!slot) break;
      // A slot counts once most of it shows.
      const platform::Rect whole = slot->boundsIn(nullptr), seen = platform::visibleStageBounds(*slot);
      if (!seen.empty() && seen.w * 2 > whole.w) shown.emplace_back(seen.x, a);
    }
    std::sort(shown.begin(), shown.end());
    if (k >= static_cast<int>(shown.size())) return nullptr;
    const size_t position = shown[static_cast<size_t>(k)].second;
    if (position >= ads.f.array.size()) return nullptr;
    return ads.bar.item(ads.f.array[position]);
  };
}

// The sound button while the panel is closed, the panel's music switch while it is open.
platform::DisplayObject* soundControl(MainTimeline& ads) {
  return platform::findByPath(ads, ads.f.mutStart ? "mute_bg.bg_snd" : "mute_btn");
}

void switchSound(MainTimeline& ads, platform::DisplayObject&) {
  if (auto* panel = dynamic_cast<SoundOptionsPanel*>(ads.findClip("mute_bg"))) panel->switchBoth();
}

}  // namespace

const std::vector<ControlKeys::Key>& ControlKeys::keys() {
  static const std::vector<Key> table = [] {
    std::vector<Key> t = {
        {"Left", named("Left_btn"), {}},
        {"Right", named("Right_btn"), {}},
        {"Down", named("Down_btn"), {}},
        // The bar's left button scrolls back toward the newest items, its right one on.
        {"PageUp", named("pannals.mov_dwn"), {}},
        {"PageDown", named("pannals.mov_up1"), {}},
        {"H", named("walk_btn"), {}},
        {"M", soundControl, switchSound},
    };
    static const char* const digits[kBarKeys] = {"1", "2", "3", "4", "5", "6"};
    for (int k = 0; k < kBarKeys; ++k) t.push_back({digits[k], barSlot(k), {}});
    return t;
  }();
  return table;
}

ControlKeys::ControlKeys(MainTimeline& ads) : ads_(ads) {
  ads.services.lifecycle.onKeyDown([this](platform::KeyEvent& key) { pressed(key); });
}

void ControlKeys::pressed(platform::KeyEvent& key) {
  const auto& table = keys();
  const auto it = std::find_if(table.begin(), table.end(), [&](const Key& k) { return key.name == k.name; });
  if (it == table.end()) return;
  key.preventDefault();  // the game's own key: a browser would scroll the page with it
  platform::DisplayObject* control = it->control(ads_);
  if (!control) return;
  platform::Runtime& runtime = ads_.runtime();
  const std::optional<platform::Point> at = platform::tapPoint(runtime.stage(), *control);
  if (!at) return;
  if (it->act) {
    it->act(ads_, *control);
    return;
  }
  runtime.pointerDown(*at);
  runtime.pointerUp(*at);
}

}  // namespace game
