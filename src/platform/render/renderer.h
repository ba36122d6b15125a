#pragma once
#include "platform/render/drawn_frame.h"

typedef struct _cairo cairo_t;

namespace platform {

class DisplayObject;
class RasterCache;
class Stage;
class TextAreas;

// Draws a display tree with cairo as one frame. sx, sy map stage units to device pixels
// (the stage fit's scale); pictures are drawn from rasters for that scale, taken from
// `rasters` or made there. Pictures wholly outside the drawn area are not rasterised.
void renderTree(cairo_t* cr, DisplayObject& root, double sx, double sy, RasterCache& rasters);
// The game's tree with the stage overlay (advert cards, the rating prompt) drawn above it.
// Texts whose areas `texts` knows are skipped when they lie outside the drawn area.
void renderStage(cairo_t* cr, const Stage& stage, double sx, double sy, RasterCache& rasters,
                 TextAreas* texts = nullptr);
// What renderStage would draw through the same context, item by item, drawing nothing and
// making no rasters; where texts reach is measured into `texts`.
DrawnFrame noteStage(cairo_t* cr, const Stage& stage, double sx, double sy, RasterCache& rasters, TextAreas& texts);

}  // namespace platform
