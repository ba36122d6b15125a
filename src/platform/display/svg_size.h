#pragma once
#include <optional>
#include <string_view>

namespace platform {

struct SvgSize {
  double width = 0, height = 0;
  // The share of the device resolution its raster needs, from the root's
  // data-raster-detail (0 to 1): a smooth picture, like a soft vignette, looks the same
  // from a quarter-resolution raster drawn enlarged, at a sixteenth of the pixels.
  double detail = 1;
  // data-opaque="true": it paints every pixel of its rectangle fully, so whatever lies
  // wholly beneath it need not be drawn. Known before its first raster is made.
  bool opaque = false;
};

// The size an SVG document asks for, read from its root element: width and height in
// pixels (unitless or "px"), else the viewBox. Hosts whose renderer cannot tell the size
// itself (the browser decodes pictures on its own) lay pictures out with this.
std::optional<SvgSize> readSvgSize(std::string_view document);

}  // namespace platform
