#pragma once
#include <optional>
#include <vector>

#include "game/shell/preferences.h"

struct SDL_Window;

namespace app {

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ScreenRect&) const = default;
};

// One display as SDL knows it: its whole area and the part panels and docks leave free.
struct Display {
  ScreenRect bounds, usable;
};

// The window the game opens with when the player has left none: the largest of the stage's
// 3 : 5 shape within 90 % of the usable height and the usable width, centred in it.
ScreenRect defaultWindow(const Display& display);

// Where the window opens: where the player left it while that still lies wholly on one of
// `displays` and is no larger than its free part, else the default on the first display
// (the log says why the remembered place was passed over).
ScreenRect openingWindow(const std::optional<game::WindowPlace>& remembered, const std::vector<Display>& displays);

// The window's place as the player gives it: where it opened, and its last place while it
// was neither full screen nor maximised, which the next launch opens at.
class WindowPlaceKeeper {
 public:
  // `centred`: the system places it in the middle of the screen, at its size.
  explicit WindowPlaceKeeper(ScreenRect opening, bool centred = false) : opened_(opening), centred_(centred) {}

  SDL_Window* open(const char* title);
  // After the window was moved or resized.
  void windowChanged(SDL_Window* window);
  // The place to remember, once the player has moved or sized the window.
  std::optional<game::WindowPlace> changed() const;

 private:
  ScreenRect opened_;
  bool centred_;
  std::optional<ScreenRect> last_;
};

// The displays SDL's video has found, the first the primary one.
std::vector<Display> sdlDisplays();

}  // namespace app
