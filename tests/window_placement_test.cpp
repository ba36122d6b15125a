/*
 * Checks how the game window's opening rectangle is chosen, how it is stored between launches and
 * how the player's changes to it are tracked. The placement tests are plain tables of displays and
 * expected rectangles. The storage tests use real files in a temporary directory, and the keeper
 * test drives an SDL window through resize, move and full screen.
 */
#include "app/window_placement.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "game/shell/preferences.h"

namespace {

using app::Display;
using app::ScreenRect;

Display screen(int w, int h, int x = 0) { return {{x, 0, w, h}, {x, 0, w, h}}; }

// The largest 3 : 5 window in 90 % of the free height, never wider than the screen.
TEST(WindowPlacement, DefaultWindowKeepsTheStageShapeInNinetyPercentOfTheFreeHeight) {
  struct Case {
    Display display;
    ScreenRect expected;
  };
  // For 1920 x 1080, 90 % of the height is 972. The largest whole 3 : 5 size within it is 582 x
  // 970, centred at x = (1920 - 582) / 2 = 669 and y = 55.
  const Case cases[] = {
      {screen(1920, 1080), {669, 55, 582, 970}},
      {screen(1366, 768), {476, 39, 414, 690}},
      // A panel at the top takes 32 pixels: the window fits what is left.
      {{{0, 0, 1366, 768}, {0, 32, 1366, 736}}, {485, 70, 396, 660}},
      // A narrow portrait screen: its width decides.
      {screen(600, 2000), {0, 500, 600, 1000}},
  };
  for (const Case& c : cases) EXPECT_EQ(app::defaultWindow(c.display), c.expected) << c.display.usable.w;
}

TEST(WindowPlacement, TheRememberedPlaceStandsOnlyWhileItFitsAScreen) {
  // The second screen begins at x = 1366, where the first ends, so a window at x = 1200 and 400
  // wide straddles both and fits neither.
  const std::vector<Display> two = {screen(1366, 768), screen(1920, 1080, 1366)};
  const ScreenRect byDefault = app::defaultWindow(two.front());
  struct Case {
    const char* what;
    std::optional<game::WindowPlace> remembered;
    ScreenRect expected;
  };
  const Case cases[] = {
      {"none", std::nullopt, byDefault},
      {"on the first screen", game::WindowPlace{100, 40, 500, 700}, {100, 40, 500, 700}},
      {"on the second screen", game::WindowPlace{1500, 20, 600, 1000}, {1500, 20, 600, 1000}},
      {"taller than either", game::WindowPlace{10, 0, 600, 1200}, byDefault},
      {"off every screen", game::WindowPlace{-3000, 40, 400, 600}, byDefault},
      {"across the edge of both", game::WindowPlace{1200, 40, 400, 600}, byDefault},
  };
  for (const Case& c : cases) EXPECT_EQ(app::openingWindow(c.remembered, two), c.expected) << c.what;
}

class WindowPlacePreferences : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep concurrent runs and tests out of each other's directory.
    dir = std::filesystem::temp_directory_path() /
          ("qb-window-" + std::to_string(::getpid()) + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // reads it.
  void write(const std::string& text) { std::ofstream(dir / "preferences.json") << text; }
  std::filesystem::path dir;
};

TEST_F(WindowPlacePreferences, OutliveTheLaunchBesideTheSoundSwitches) {
  {
    // The inner scope destroys this object first, so the values checked below can only come from
    // the directory.
    game::Preferences prefs(dir);
    EXPECT_FALSE(prefs.windowPlace());
    prefs.setSoundSwitches(true, false);
    prefs.setWindowPlace({30, 40, 450, 750});
  }
  game::Preferences again(dir);
  EXPECT_EQ(again.windowPlace(), (game::WindowPlace{30, 40, 450, 750}));
  EXPECT_TRUE(again.musicOff());
  EXPECT_FALSE(again.effectsOff());
}

TEST_F(WindowPlacePreferences, AValueOfTheWrongKindIsPassedOverAndTheRestKept) {
  for (const char* bad : {R"("big")", R"({"x": 1, "y": 2, "width": 0, "height": 700})",
                          R"({"x": 1, "y": 2, "width": 400})", R"({"x": 1.5, "y": 2, "width": 400, "height": 700})",
                          R"({"x": 1, "y": 2, "width": 400, "height": 99999999})"}) {
    // Each bad window value sits beside a good switch, which shows that rejecting one does not
    // discard the other.
    write(std::string(R"({"bg_mut": true, "window": )") + bad + "}");
    game::Preferences prefs(dir);
    EXPECT_FALSE(prefs.windowPlace()) << bad;
    EXPECT_TRUE(prefs.musicOff()) << bad;
  }
}

// What the player does to the window, on SDL's window-less video driver.
class WindowPlaceKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver during SDL_Init, so the hint must be set before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    // Still null if a test stopped before opening a window; otherwise it must go before SDL_Quit.
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  SDL_Window* window = nullptr;
};

TEST_F(WindowPlaceKeeperTest, RemembersTheLastWindowedPlaceThePlayerGaveIt) {
  app::WindowPlaceKeeper keeper({20, 30, 432, 720});
  window = keeper.open("test");
  ASSERT_NE(window, nullptr) << SDL_GetError();
  keeper.windowChanged(window);
  EXPECT_FALSE(keeper.changed()) << "where it opened is nothing to remember";
  SDL_SetWindowSize(window, 500, 800);
  SDL_SetWindowPosition(window, 60, 70);
  keeper.windowChanged(window);
  // Fatal on failure, because the next line dereferences the result.
  ASSERT_TRUE(keeper.changed());
  EXPECT_EQ(*keeper.changed(), (game::WindowPlace{60, 70, 500, 800}));
  // Full screen is no place to open at.
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  keeper.windowChanged(window);
  EXPECT_EQ(*keeper.changed(), (game::WindowPlace{60, 70, 500, 800}));
}

}  // namespace
