#include "app/game_window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/render/cairo_helpers.h"
#include "platform/render/renderer.h"
#include "platform/render/upcoming_pictures.h"

namespace app {

bool GameWindow::draw(const platform::Stage& stage) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return false;
  const bool direct = surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0x00ff0000 &&
                      surface->format->Gmask == 0x0000ff00 && surface->format->Bmask == 0x000000ff;
  SDL_LockSurface(surface);
  cairo_surface_t* target = nullptr;
  if (direct) {
    target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24,
                                                 surface->w, surface->h, surface->pitch);
  } else {
    target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface->w, surface->h);
  }
  cairo_t* cr = cairo_create(target);
  const platform::StageFit fit = platform::StageFit::of(scaleMode_, surface->w, surface->h);
  // Only the window's own pixels, kept from the last frame, can be painted in part.
  const bool kept = direct && surface == painted_ && surface->w == paintedW_ && surface->h == paintedH_;
  if (!kept) {
    painter_.forget();
    platform::setSourceColour(cr, platform::kStageMarginColour, 1);
    cairo_paint(cr);
  }
  painted_ = direct ? surface : nullptr;
  paintedW_ = surface->w;
  paintedH_ = surface->h;
  // Whatever lies off the stage stays off the margins.
  const platform::Rect view = fit.viewport();
  cairo_rectangle(cr, view.x, view.y, view.w, view.h);
  cairo_clip(cr);
  cairo_translate(cr, fit.offsetX, fit.offsetY);
  rasters_.setBudget(platform::RasterCache::budgetForScreen(surface->w, surface->h));
  const std::uint64_t madeBefore = rasters_.made();
  const std::vector<platform::PixelBox> areas = painter_.paint(cr, stage, fit.scaleX, fit.scaleY, rasters_);
  cairo_destroy(cr);
  cairo_surface_flush(target);
  if (!direct)
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, cairo_image_surface_get_data(target),
                      cairo_image_surface_get_stride(target), surface->format->format, surface->pixels,
                      surface->pitch);
  cairo_surface_destroy(target);
  SDL_UnlockSurface(surface);
  if (!kept || showAll_) {
    SDL_UpdateWindowSurface(window_);
  } else if (!areas.empty()) {
    std::vector<SDL_Rect> rects;
    for (const platform::PixelBox& a : areas) rects.push_back({a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0});
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  showAll_ = false;
  scale_ = {fit.scaleX, fit.scaleY};
  drawn_ = &stage.root();
  const bool rasterised = rasters_.made() != madeBefore;
  return rasterised;
}

bool GameWindow::drawAhead() {
  if (drawn_) {
    // A clock tick leaves the list as it was: what was drawn ahead is not drawn again.
    if (const std::uint64_t digest = platform::upcomingDigest(*drawn_); digest != upcomingDigest_) {
      upcomingDigest_ = digest;
      if (auto upcoming = platform::upcomingPictures(*drawn_); upcoming != upcoming_) {
        upcoming_ = std::move(upcoming);
        lookAhead();
      }
    }
    drawn_ = nullptr;
  }
  if (rasters_.packAhead()) return true;
  // What the screen showed since may have pushed out pictures of the list (a close-up
  // opened and shut before any look ahead): they are ranked again for what the screen shows
  // now, and walked again. Only pictures newly packed for the screen push any out, so at
  // rest this does not come round again.
  if (rasters_.lookAheadPushedOut()) lookAhead();
  while (nextUpcoming_ < upcoming_.size()) {
    const size_t i = nextUpcoming_++;
    if (rasters_.prefetch(*upcoming_[i], scale_.x, scale_.y, static_cast<int>(i))) return true;
  }
  return false;
}

void GameWindow::lookAhead() {
  rasters_.beginLookAhead();
  // What is packed already takes its place in the list before anything is drawn for it.
  for (size_t i = 0; i < upcoming_.size(); ++i)
    rasters_.wantAhead(*upcoming_[i], scale_.x, scale_.y, static_cast<int>(i));
  nextUpcoming_ = 0;
}

platform::StageFit GameWindow::fit() const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return platform::StageFit::of(scaleMode_, w, h);
}

void GameWindow::toggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    platform::logWarning(std::string("cannot switch full screen: ") + SDL_GetError());
}

bool GameWindow::takesKey(SDL_Keycode key) {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (key != SDLK_F11 && !(key == SDLK_ESCAPE && full)) return false;
  toggleFullScreen();
  return true;
}

void GameWindow::queuePointer(platform::Point stagePoint, bool down) const {
  const platform::StageFit f = fit();
  SDL_Event event{};
  event.button.windowID = SDL_GetWindowID(window_);
  event.button.button = SDL_BUTTON_LEFT;
  event.button.clicks = 1;
  event.button.x = static_cast<int>(std::lround(f.offsetX + stagePoint.x * f.scaleX));
  event.button.y = static_cast<int>(std::lround(f.offsetY + stagePoint.y * f.scaleY));
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  if (SDL_PushEvent(&event) < 0) platform::logWarning(std::string("cannot queue a press: ") + SDL_GetError());
}

}  // namespace app
