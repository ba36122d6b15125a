#include "platform/display/stage_fit.h"

#include <gtest/gtest.h>

#include "app/window_pointer.h"
#include "game_fixture.h"

using platform::ScaleMode;
using platform::StageFit;

// Each window shape: the stage's rectangle in it, and its corners mapping back to the stage's.
TEST(StageFit, ViewportAndCornersForEachWindowShape) {
  const struct {
    ScaleMode mode;
    int w, h;
    double sx, sy, ox, oy;
  } cases[] = {
      {ScaleMode::ExactFit, 480, 800, 1, 1, 0, 0},
      {ScaleMode::ExactFit, 960, 800, 2, 1, 0, 0},      // stretched, not kept in proportion
      {ScaleMode::Letterbox, 480, 800, 1, 1, 0, 0},     // the stage's own shape: no bars
      {ScaleMode::Letterbox, 1000, 800, 1, 1, 260, 0},  // bars left and right
      {ScaleMode::Letterbox, 480, 1000, 1, 1, 0, 100},  // bars above and below
      {ScaleMode::Letterbox, 1920, 1080, 1.35, 1.35, 636, 0},
      {ScaleMode::Letterbox, 241, 800, 241.0 / 480, 241.0 / 480, 0, 199},  // odd bars: whole pixels
      {ScaleMode::Letterbox, 0, 0, 1.0 / 800, 1.0 / 800, 0, 0},            // a window not yet sized
      {ScaleMode::Fit, 1080, 1920, 2.25, 2.4, 0, 0},                       // a 9 : 16 phone: filled
      {ScaleMode::Fit, 1170, 2532, 2.4375, 2.4375, 0, 291},               // a tall phone: kept 3 : 5
      {ScaleMode::Fit, 2532, 1170, 1.4625, 1.4625, 915, 0},               // turned on its side
      {ScaleMode::Fit, 1280, 720, 0.9, 0.9, 424, 0},                      // a desktop browser
      {ScaleMode::ExactFit, 1170, 2532, 2.4375, 3.165, 0, 0},             // forced to fill
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << ": " << c.w << "x" << c.h);
    const StageFit fit = StageFit::of(c.mode, c.w, c.h);
    EXPECT_DOUBLE_EQ(fit.scaleX, c.sx);
    EXPECT_DOUBLE_EQ(fit.scaleY, c.sy);
    EXPECT_DOUBLE_EQ(fit.offsetX, c.ox);
    EXPECT_DOUBLE_EQ(fit.offsetY, c.oy);
    const platform::Rect view = fit.viewport();
    EXPECT_LE(view.x + view.w, std::max(c.w, 1) + 1e-9);
    EXPECT_LE(view.y + view.h, std::max(c.h, 1) + 1e-9);
    const platform::Point topLeft = fit.toStage(view.x, view.y);
    const platform::Point bottomRight = fit.toStage(view.x + view.w, view.y + view.h);
    EXPECT_NEAR(topLeft.x, 0, 1e-9);
    EXPECT_NEAR(topLeft.y, 0, 1e-9);
    EXPECT_NEAR(bottomRight.x, platform::Stage::kWidth, 1e-9);
    EXPECT_NEAR(bottomRight.y, platform::Stage::kHeight, 1e-9);
  }
}

// Within 7 % either way the stage fills the window; a pixel beyond, it keeps its shape.
TEST(StageFit, FillsExactlyWithinSevenPerCentOfTheStagesShape) {
  const struct {
    int w, h;
    bool exact;
  } cases[] = {
      {480, 800, true},    {513, 800, true},  {514, 800, false},  // wider: 513.6 is the edge
      {449, 800, true},    {448, 800, false},                     // narrower: 448.6
      {321, 500, true},    {322, 500, false},                     // 1.07 times as wide, exactly
      {600, 1070, true},   {600, 1071, false},                    // 1.07 times as tall, exactly
      {1080, 1920, true},  {1170, 2532, false}, {2532, 1170, false}, {1920, 1080, false},
      {800, 800, false},   {0, 0, false},     {3, 5, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StageFit::fillsExactly(c.w, c.h), c.exact) << c.w << "x" << c.h;
    const StageFit fit = StageFit::of(ScaleMode::Fit, c.w, c.h);
    const StageFit forced = StageFit::of(c.exact ? ScaleMode::ExactFit : ScaleMode::Letterbox, c.w, c.h);
    EXPECT_TRUE(fit.scaleX == forced.scaleX && fit.scaleY == forced.scaleY && fit.offsetX == forced.offsetX &&
                fit.offsetY == forced.offsetY)
        << c.w << "x" << c.h;
  }
}

TEST(StageFit, BarsAreNotStage) {
  const StageFit wide = StageFit::of(ScaleMode::Letterbox, 1000, 800);
  EXPECT_FALSE(wide.onStage(259, 400));
  EXPECT_FALSE(wide.onStage(740, 400));
  ASSERT_TRUE(wide.onStage(260, 0));
  EXPECT_DOUBLE_EQ(wide.onStage(260, 0)->x, 0);
  EXPECT_DOUBLE_EQ(wide.onStage(739, 799)->x, 479);
  const StageFit tall = StageFit::of(ScaleMode::Letterbox, 480, 1000);
  EXPECT_FALSE(tall.onStage(240, 99));
  EXPECT_FALSE(tall.onStage(240, 900));
  EXPECT_DOUBLE_EQ(tall.onStage(240, 100)->y, 0);
  // An exactly fitted window is stage to its last pixel.
  const StageFit exact = StageFit::of(ScaleMode::ExactFit, 433, 721);
  EXPECT_TRUE(exact.onStage(0, 0));
  EXPECT_TRUE(exact.onStage(432.9, 720.9));
}

// Window input reaches the game through the fit, at the window pixel where an object is drawn.
class WindowPointerTest : public GameFixture {
 protected:
  static platform::Point inWindow(const platform::DisplayObject& node, const StageFit& fit) {
    const platform::Point c = node.boundsIn(nullptr).centre();
    return {fit.offsetX + c.x * fit.scaleX, fit.offsetY + c.y * fit.scaleY};
  }
  platform::DisplayObject& object(const std::string& path) {
    platform::DisplayObject* node = platform::findByPath(ads(), path);
    if (!node) throw std::runtime_error("no " + path);
    return *node;
  }
  static void click(app::WindowPointer& pointer, platform::Point down, platform::Point up) {
    pointer.down(down.x, down.y);
    pointer.up(up.x, up.y);
  }
};

TEST_F(WindowPointerTest, TapsLandWhereTheStageIsDrawn) {
  const struct {
    ScaleMode mode;
    int w, h;
  } windows[] = {{ScaleMode::ExactFit, 960, 800},
                 {ScaleMode::ExactFit, 300, 1000},
                 {ScaleMode::Letterbox, 1000, 800},
                 {ScaleMode::Letterbox, 600, 1600},
                 {ScaleMode::Letterbox, 1920, 1080},
                 {ScaleMode::Fit, 1170, 2532},
                 {ScaleMode::Fit, 1280, 720}};
  for (const auto& w : windows) {
    SCOPED_TRACE(testing::Message() << w.w << "x" << w.h);
    start();
    toMenu();
    app::WindowPointer pointer(session->runtime);
    pointer.setFit(StageFit::of(w.mode, w.w, w.h));
    const platform::Point at = inWindow(object("play_btn"), pointer.fit());
    click(pointer, at, at);
    run("expect frame instrcutionpage\n");
  }
}

TEST_F(WindowPointerTest, LetterboxBarsAreNotStage) {
  toMenu();
  app::WindowPointer pointer(session->runtime);
  pointer.setFit(StageFit::of(ScaleMode::Letterbox, 1000, 800));
  // The play button moved off the stage, under the left bar: drawn nowhere, so a press on
  // the bar must not reach it, though a press at that stage point would.
  platform::DisplayObject& play = object("play_btn");
  play.x -= 390;
  const platform::Point onBar = inWindow(play, pointer.fit());
  ASSERT_TRUE(onBar.x > 0 && onBar.x < 260);
  click(pointer, onBar, onBar);
  run("expect frame playpage\n");
  session->tap(pointer.fit().toStage(onBar.x, onBar.y));
  run("expect frame instrcutionpage\n");

  // A press on a hotspot let go on a bar is no click, and leaves no press behind.
  run("tap next_btn\nexpect frame main\n");
  const platform::Point spot = inWindow(object("Clip1.mv1"), pointer.fit());
  click(pointer, spot, {10, spot.y});
  run("expect MyVar.TopCount 0\n");
  click(pointer, {10, spot.y}, spot);
  run("expect MyVar.TopCount 0\n");
  click(pointer, spot, spot);
  run("expect MyVar.TopCount 1\n");
}
