#include "app/game_window.h"

#include <SDL.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/display/stage.h"
#include "platform/render/cairo_helpers.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/upcoming_pictures.h"

namespace {

// The desktop window on SDL's window-less video driver, drawing the fixture's game.
class GameWindowTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    sdlWindow = SDL_CreateWindow("test", 0, 0, 480, 800, 0);
    ASSERT_NE(sdlWindow, nullptr) << SDL_GetError();
    window = std::make_unique<app::GameWindow>(sdlWindow, session->services.settings.scale);
  }
  void TearDown() override {
    window.reset();
    SDL_DestroyWindow(sdlWindow);
    SDL_Quit();
    GameFixture::TearDown();
  }
  bool draw() { return window->draw(session->runtime.stage()); }
  // Pixels of the window that differ from the frame drawn whole through the window's fit,
  // from rasters of its own.
  int wrongPixels() {
    SDL_Surface* shown = SDL_GetWindowSurface(sdlWindow);
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_RGB24, shown->w, shown->h);
    platform::RasterCache rasters(platform::RasterCache::budgetForScreen(shown->w, shown->h));
    cairo_t* cr = cairo_create(whole);
    const platform::StageFit fit = window->fit();
    platform::setSourceColour(cr, platform::kStageMarginColour, 1);
    cairo_paint(cr);
    const platform::Rect view = fit.viewport();
    cairo_rectangle(cr, view.x, view.y, view.w, view.h);
    cairo_clip(cr);
    cairo_translate(cr, fit.offsetX, fit.offsetY);
    platform::renderStage(cr, session->runtime.stage(), fit.scaleX, fit.scaleY, rasters);
    cairo_destroy(cr);
    cairo_surface_flush(whole);
    int wrong = 0;
    for (int y = 0; y < shown->h; ++y) {
      const auto* a = static_cast<const unsigned char*>(shown->pixels) + y * shown->pitch;
      const auto* b = cairo_image_surface_get_data(whole) + y * cairo_image_surface_get_stride(whole);
      for (int x = 0; x < shown->w; ++x) wrong += std::memcmp(a + 4 * x, b + 4 * x, 3) != 0;
    }
    cairo_surface_destroy(whole);
    return wrong;
  }
  // Draws ahead until there is nothing more to draw; how many pictures that took.
  int drawAheadAll() {
    int made = 0;
    while (window->drawAhead()) ++made;
    return made;
  }

  SDL_Window* sdlWindow = nullptr;
  std::unique_ptr<app::GameWindow> window;
};

TEST_F(GameWindowTest, WhatAQuickCloseUpPushedOutIsDrawnAheadAgain) {
  newGame();
  draw();
  ASSERT_GT(drawAheadAll(), 0);
  const auto upcoming = platform::upcomingPictures(session->runtime.stage().root());
  const auto held = [&] {
    const platform::StageFit fit = window->fit();
    std::set<std::string> paths;
    for (const auto& picture : upcoming)
      if (window->rasters().holds(*picture, fit.scaleX, fit.scaleY) ||
          window->rasters().holdsPacked(*picture, fit.scaleX, fit.scaleY))
        paths.insert(picture->path());
    return paths;
  };
  const std::set<std::string> drawnAhead = held();
  // A close-up opened and closed again before anything could be drawn ahead in between:
  // the room comes back to the same look ahead it had. Its rasters may push out only the
  // furthest of what was drawn ahead, and what they pushed out is drawn ahead again: none
  // of it is missing.
  run("tap Clip1.mv1\n");
  ASSERT_TRUE(draw());
  run("tap Down_btn\n");
  draw();
  drawAheadAll();
  const std::set<std::string> after = held();
  std::vector<std::string> lost;
  std::set_difference(drawnAhead.begin(), drawnAhead.end(), after.begin(), after.end(), std::back_inserter(lost));
  EXPECT_EQ(lost, std::vector<std::string>{});
  // A clock tick later nothing is left to draw ahead: the list is not walked again. The
  // first tick may unpack what the whole frame before it pushed out from beneath the clock;
  // from the next one on, a tick needs no rasters at all.
  session->advanceBy(1000);
  draw();
  EXPECT_EQ(drawAheadAll(), 0);
  for (int tick = 0; tick < 3; ++tick) {
    session->advanceBy(1000);
    EXPECT_FALSE(draw()) << tick;
  }
  EXPECT_EQ(drawAheadAll(), 0);
}

// The hotspot rings come and go painted in part, around hotspots of every shape.
TEST_F(GameWindowTest, HotspotRingsPaintedInPartsAreTheWholeFrame) {
  newGame();
  draw();
  run("hold 240 655 600\n");
  ASSERT_GT(ads().marks.count(), 0);
  draw();
  EXPECT_EQ(wrongPixels(), 0) << "rings shown";
  run("tap Clip1.mv1\n");  // while they linger the rings follow the close-up
  draw();
  EXPECT_EQ(wrongPixels(), 0) << "rings moved";
  run("wait 1500\n");
  ASSERT_EQ(ads().marks.count(), 0);
  draw();
  EXPECT_EQ(wrongPixels(), 0) << "rings gone";
}

// The window paints only what changed from one frame to the next. Through the whole game,
// drawn every tenth of a second with its animations, what it shows at each step of the
// walkthrough is the frame drawn whole.
TEST_F(GameWindowTest, ThroughTheWholeGameWhatIsPaintedInPartsIsTheWholeFrame) {
  std::ifstream script(std::string(QB_TEST_SCRIPTS) + "/whole_game.txt");
  int steps = 0;
  for (std::string line; std::getline(script, line);) {
    if (line.rfind("## ", 0) == 0) {
      EXPECT_EQ(wrongPixels(), 0) << "before " << line;
      ++steps;
    } else if (line.rfind("wait ", 0) == 0) {
      for (long left = std::stol(line.substr(5)); left > 0; left -= 100) {
        run("wait " + std::to_string(std::min(left, 100L)) + "\n");
        draw();
      }
    } else {
      run(line + "\n");
      draw();
    }
  }
  EXPECT_EQ(wrongPixels(), 0) << "at the end";
  EXPECT_GT(steps, 30);
}

// A window far wider than the stage shows it whole in the middle, kept in its shape, with
// calm margins beside it; one of nearly the stage's shape is filled to its edges.
TEST_F(GameWindowTest, AWindowOfAnotherShapeShowsTheStageInItsOwnShape) {
  toMenu();
  const auto pixel = [this](int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(sdlWindow);
    const auto* row = static_cast<const unsigned char*>(shown->pixels) + y * shown->pitch;
    std::uint32_t value = 0;
    std::memcpy(&value, row + 4 * x, 4);
    return value & 0xffffff;
  };
  SDL_SetWindowSize(sdlWindow, 1280, 720);
  draw();
  ASSERT_EQ(SDL_GetWindowSurface(sdlWindow)->w, 1280);
  const platform::StageFit fit = window->fit();
  EXPECT_DOUBLE_EQ(fit.scaleX, fit.scaleY);
  for (int x : {0, 423, 856, 1279}) EXPECT_EQ(pixel(x, 360), platform::kStageMarginColour) << x;
  for (int x : {424, 855}) EXPECT_NE(pixel(x, 360), platform::kStageMarginColour) << x;

  SDL_SetWindowSize(sdlWindow, 500, 800);
  draw();
  EXPECT_NE(window->fit().scaleX, window->fit().scaleY);
  for (int x : {0, 499}) EXPECT_NE(pixel(x, 400), platform::kStageMarginColour) << x;
}

// Stretched or kept in shape, what is painted in part (the clock's ticks, a close-up opened
// and closed) is the frame drawn whole.
TEST_F(GameWindowTest, PaintedInPartsInAWindowOfAnotherShape) {
  newGame();
  for (const auto& [w, h] : {std::pair{500, 800}, std::pair{1280, 720}, std::pair{900, 800}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    SDL_SetWindowSize(sdlWindow, w, h);
    draw();
    EXPECT_EQ(wrongPixels(), 0);
    for (const char* step : {"wait 1000", "wait 1000", "tap Clip1.mv1", "wait 1000", "tap Down_btn", "wait 1000"}) {
      run(std::string(step) + "\n");
      draw();
      EXPECT_EQ(wrongPixels(), 0) << "after " << step;
    }
  }
}

}  // namespace

namespace {

// F11 and Escape in full screen are the window's; Escape in a window is the game's back key.
TEST_F(GameWindowTest, EscapeLeavesFullScreenFirstAndOnlyThenIsTheGames) {
  auto full = [&] { return (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  EXPECT_FALSE(window->takesKey(SDLK_ESCAPE));
  EXPECT_TRUE(window->takesKey(SDLK_F11));
  ASSERT_TRUE(full());
  EXPECT_FALSE(window->takesKey(SDLK_LEFT));
  EXPECT_TRUE(window->takesKey(SDLK_ESCAPE));
  EXPECT_FALSE(full());
  EXPECT_FALSE(window->takesKey(SDLK_ESCAPE));
}

}  // namespace
