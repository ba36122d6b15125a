#pragma once
#include <optional>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

class Stage;

// The objects under `scope`, itself included, that a tap would reach now: each has a tap
// handler, and some point of its own tap area lands, through the stage's hit testing, on it
// or inside it, so nothing covers it everywhere and no input switch above it is off.
// Found from the real listeners and hit testing, in depth-first child order.
std::vector<DisplayObject*> tappableObjects(const Stage& stage, DisplayObject& scope);

// Where on the stage a tap would reach `node` itself now, if anywhere: as tappableObjects
// finds it, for what acts as a tap on a control (a key).
std::optional<Point> tapPoint(const Stage& stage, const DisplayObject& node);

// What of an object shows on the stage, in stage coordinates: its bounds cut by the masks
// above it and by the stage's edges; empty when none of it shows.
Rect visibleStageBounds(const DisplayObject& node);

// Whether `node` is `ancestor` or lies inside it.
bool within(const DisplayObject* node, const DisplayObject& ancestor);

}  // namespace platform
