/*
 * Chooses the rectangle the game window opens in and tracks whether it has changed since. The
 * displays read from SDL decide between the remembered place and a computed default. The keeper
 * opens the window, replaces its planned rectangle with the one the system really gave, and
 * compares later normal-state positions with that.
 */
#include "app/window_placement.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"

namespace app {

namespace {

// The stage is 480 x 800: windows of 3 x 5 steps keep its shape exactly.
constexpr int kShapeW = 3, kShapeH = 5;
constexpr double kShareOfHeight = 0.9;
constexpr int kSmallestStep = 16;  // 48 x 80, the smallest window the game opens

bool inside(const ScreenRect& r, const ScreenRect& area) {
  return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h;
}

}  // namespace

ScreenRect defaultWindow(const Display& display) {
  const ScreenRect& free = display.usable;
  const int byHeight = static_cast<int>(free.h * kShareOfHeight) / kShapeH;
  const int byWidth = free.w / kShapeW;
  // The smaller limit wins: a free area of 1920 x 1040 allows 936 / 5 = 187 steps by height and
  // 640 by width, giving 561 x 935. On a tiny area the floor of 16 wins, and the window may then
  // exceed the area.
  const int step = std::max(kSmallestStep, std::min(byHeight, byWidth));
  const int w = step * kShapeW, h = step * kShapeH;
  return {free.x + (free.w - w) / 2, free.y + (free.h - h) / 2, w, h};
}

ScreenRect openingWindow(const std::optional<game::WindowPlace>& remembered, const std::vector<Display>& displays) {
  if (displays.empty()) return {0, 0, 432, 720};  // nothing known of the screen: a modest size
  if (remembered) {
    const ScreenRect place{remembered->x, remembered->y, remembered->width, remembered->height};
    // One display must hold the whole window, so a place straddling two is passed over. Position
    // is tested against the full bounds but size against the free part, so a window partly under a
    // panel is still accepted.
    for (const Display& d : displays)
      if (inside(place, d.bounds) && place.w <= d.usable.w && place.h <= d.usable.h) return place;
    platform::logWarning("the window's remembered place (" + std::to_string(place.w) + " x " +
                         std::to_string(place.h) + " at " + std::to_string(place.x) + ", " +
                         std::to_string(place.y) + ") is off the screen or larger than it: opening at the default");
  }
  return defaultWindow(displays.front());
}

SDL_Window* WindowPlaceKeeper::open(const char* title) {
  const int x = centred_ ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : opened_.x;
  const int y = centred_ ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : opened_.y;
  SDL_Window* window = SDL_CreateWindow(title, x, y, opened_.w, opened_.h, SDL_WINDOW_RESIZABLE);
  if (window) {
    // What the system made of it is the place to compare later moves with.
    SDL_GetWindowPosition(window, &opened_.x, &opened_.y);
    SDL_GetWindowSize(window, &opened_.w, &opened_.h);
  }
  return window;
}

void WindowPlaceKeeper::windowChanged(SDL_Window* window) {
  // Returning here leaves last_ at the latest normal place, so a maximised size is not remembered
  // as the window's own.
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  ScreenRect now;
  SDL_GetWindowPosition(window, &now.x, &now.y);
  SDL_GetWindowSize(window, &now.w, &now.h);
  last_ = now;
}

std::optional<game::WindowPlace> WindowPlaceKeeper::changed() const {
  // A window moved away and then back to exactly where it opened also counts as unchanged.
  if (!last_ || *last_ == opened_) return std::nullopt;
  return game::WindowPlace{last_->x, last_->y, last_->w, last_->h};
}

std::vector<Display> sdlDisplays() {
  std::vector<Display> out;
  // SDL reports failure as a negative count, which skips the loop; openingWindow answers the empty
  // list with its fixed size.
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect bounds, usable;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
    out.push_back({{bounds.x, bounds.y, bounds.w, bounds.h}, {usable.x, usable.y, usable.w, usable.h}});
  }
  return out;
}

}  // namespace app
