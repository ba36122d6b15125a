#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/drawn_frame.h"
#include "platform/render/text_area_cache.h"

namespace platform {

class DisplayObject;
class Stage;
class SvgAsset;

// Draws the stage (game and overlay) whole on a 480 x 800 canvas of its own, for shots,
// `scale` canvas pixels to the stage unit. False when some picture was not ready yet.
bool renderShot(const Stage& stage, double scale);

// Paints frames of the stage on the page's canvas, which keeps its pixels from one frame
// to the next, only where the new frame differs from the last one painted: a clock tick
// paints the clock's box. sx, sy map stage units to canvas pixels (the exact fit).
// Pictures are drawn by the page from their drawing steps (svg_draw.js).
class CanvasPainter {
 public:
  // False when a picture the changed area shows is not ready (its face is still coming):
  // nothing is painted then, so the screen keeps the last whole frame, and the page paints
  // again once the picture is ready.
  bool paint(const Stage& stage, double sx, double sy);
  // The canvas no longer holds the last frame (resized, or a whole repaint wanted).
  void forget() { known_ = false; }
  // The device areas the last paint covered: none when nothing changed.
  const std::vector<PixelBox>& painted() const { return painted_; }

 private:
  DrawnFrame last_;
  TextAreaCache texts_;
  std::unordered_map<const DisplayObject*, PixelBox> reach_;  // each node's items, as noted
  std::vector<PixelBox> painted_;
  bool known_ = false;
  std::uint64_t shown_ = 0;  // digest of the pictures the page was last told the screen shows
};

// Reads ahead of need, one picture a step, what the next taps may show (upcomingPictures):
// the first frame of a room then finds its pictures read and their faces fetched.
class PictureLookAhead {
 public:
  // One piece of work; false when nothing is left to do for what the stage shows now.
  bool step(const Stage& stage);
  // True when a step would find nothing to do: what the stage may show next is as it was
  // when the steps finished. A clock tick then asks for no step.
  bool idle(const Stage& stage) const;

 private:
  bool listed_ = false;
  std::uint64_t digest_ = 0;
  std::vector<std::shared_ptr<SvgAsset>> pictures_;
  std::size_t next_ = 0;
  // Pictures whose file is there: files only ever arrive, and asking the page's file
  // system again at every step leaves it garbage for the collector.
  std::unordered_set<const SvgAsset*> arrived_;
};

// The page's canvas size in pixels.
int canvasWidth();
int canvasHeight();

}  // namespace platform
