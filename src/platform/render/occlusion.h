#pragma once
#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;

// How many of a node's children lie hidden under a later sibling: the index of the last
// child whose opaque content covers everything its earlier siblings draw, or 0. An open
// close-up hides its room this way, so the room is neither drawn nor keeps its rasters
// pinned. Content counts as opaque once its picture's raster has shown it to be, and only
// while it is untilted, unfaded and not being revealed.
int coveredChildren(const DisplayObject& node);
// Whether `cover` paints over all of `area`, a rectangle in its parent's coordinates.
bool covers(const DisplayObject& cover, const Rect& area);
// How far halos inside the node reach past its bounds: both renderers pad a node's layer by it.
double glowReach(const DisplayObject& node);

}  // namespace platform
