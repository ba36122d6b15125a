#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class DisplayObject;
class Stage;

// Draws a display tree with cairo. sx, sy map stage units to device pixels (the exact-fit
// scale); pictures are drawn from rasters made once for that scale.
void renderTree(cairo_t* cr, DisplayObject& root, double sx, double sy);
// The game's tree with the stage overlay drawn above it.
void renderStage(cairo_t* cr, const Stage& stage, double sx, double sy);

}  // namespace platform
