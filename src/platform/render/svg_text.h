#pragma once
#include <string>

// Cheap work on an SVG's text before it is parsed.
namespace platform {

// The SVG text with `opacity` on single shapes turned into fill and stroke opacity where
// that draws the same pixels. A renderer has to draw a shape with `opacity` into a
// scratch layer the size of the picture and blend it back; fill and stroke opacity it
// paints directly, which makes soft, translucent art many times cheaper to rasterise.
// Shapes that paint both fill and stroke keep their `opacity` (the stroke would let the
// fill show through), and so does anything whose paint comes from a reusable definition
// or a style sheet the rewrite cannot see.
std::string flattenShapeOpacity(const std::string& svg);

}  // namespace platform
