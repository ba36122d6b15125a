#include "app/game_window.h"

#include <SDL.h>

#include "game_fixture.h"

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
  // A close-up opened and closed again before anything could be drawn ahead in between:
  // the room comes back to the same look ahead it had, but the close-up's rasters have
  // pushed out what was drawn ahead for it.
  run("tap Clip1.mv1\n");
  ASSERT_TRUE(draw());
  run("tap Down_btn\n");
  draw();
  EXPECT_GT(drawAheadAll(), 0);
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

}  // namespace
