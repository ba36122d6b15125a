#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/stage_fit.h"
#include "platform/render/raster_cache.h"
#include "platform/render/stage_painter.h"

#include <SDL_keycode.h>

struct SDL_Window;
struct SDL_Surface;

namespace platform {
class Stage;
}

namespace app {

// The game's window: draws display trees into its surface from a raster cache sized to
// it, draws ahead what may come next, and knows how the stage is fitted into it.
class GameWindow {
 public:
  GameWindow(SDL_Window* window, platform::ScaleMode scale) : window_(window), scaleMode_(scale) {}

  // Draws and presents a frame, painting only where it differs from the last; true when it
  // had to rasterise or unpack pictures for it.
  bool draw(const platform::Stage& stage);
  // The window lost what it showed (it was covered, say): the next frame is shown whole.
  void exposed() { showAll_ = true; }
  // Packs one raster the screen holds, or rasterises and packs one picture the next tap may
  // show while the packed budget has room; false when there is nothing more to do until
  // the screen changes or pushes out what was drawn ahead.
  bool drawAhead();
  const platform::RasterCache& rasters() const { return rasters_; }  // what it draws from
  // The fit in window coordinates, which pointer events arrive in.
  platform::StageFit fit() const;
  void toggleFullScreen();
  // The window's own keys, which the game never sees, as it never sees the title bar: F11
  // switches full screen on and off, and Escape in full screen leaves it, as in every
  // desktop program. Out of full screen Escape is the game's back key.
  bool takesKey(SDL_Keycode key);
  // A press (down) or release at a stage point, queued as if the pointer had made it.
  void queuePointer(platform::Point stagePoint, bool down) const;

 private:
  // Starts a look ahead over upcoming_ for what was drawn last.
  void lookAhead();

  SDL_Window* window_;
  platform::ScaleMode scaleMode_;
  platform::RasterCache rasters_{{0, 0}};
  platform::StagePainter painter_;
  const SDL_Surface* painted_ = nullptr;  // the surface the painter's last frame is on
  int paintedW_ = 0, paintedH_ = 0;
  bool showAll_ = false;
  platform::Point scale_{1, 1};
  platform::DisplayObject* drawn_ = nullptr;  // the tree last drawn, until its look ahead is listed
  std::vector<std::shared_ptr<platform::SvgAsset>> upcoming_;
  size_t nextUpcoming_ = 0;
  std::uint64_t upcomingDigest_ = 0;  // of the tree the list was made from
};

}  // namespace app
