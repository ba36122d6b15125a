#pragma once

namespace platform {

class Stage;

// Where a frame is drawn: the page's canvas, or a 480 x 800 canvas for screenshots.
enum class CanvasTarget { Screen = 0, Shot = 1 };

// Draws the stage (game and overlay) on a canvas 2D context; sx, sy map stage units to
// canvas pixels (the exact fit). Pictures are the browser's own decoding of our SVGs, kept
// as bitmaps per scale. False when some picture was still being decoded: the page draws
// again once it is ready.
bool renderStage(const Stage& stage, CanvasTarget target, double sx, double sy);

// The page's canvas size in pixels.
int canvasWidth();
int canvasHeight();

}  // namespace platform
