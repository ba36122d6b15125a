#pragma once
#include <vector>

#include "platform/render/drawn_frame.h"
#include "platform/render/text_layout.h"

typedef struct _cairo cairo_t;

namespace platform {

class RasterCache;
class Stage;

// Paints frames of a stage onto a target that keeps its pixels from one frame to the next,
// only where the new frame differs from the last one painted: a clock tick paints the
// clock's few hundred pixels, not the screen, and needs no rasters but those beneath it.
class StagePainter {
 public:
  // Paints the frame through `cr` (which holds the stage's place on the target as its clip
  // and transform) and returns the device areas painted: none when nothing changed.
  std::vector<PixelBox> paint(cairo_t* cr, const Stage& stage, double sx, double sy, RasterCache& rasters);
  // The target no longer holds the last frame (a new or resized window): paint it whole.
  void forget() { known_ = false; }

 private:
  DrawnFrame last_;
  TextAreas texts_;
  bool known_ = false;
};

}  // namespace platform
