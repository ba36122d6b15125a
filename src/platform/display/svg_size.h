#pragma once
#include <optional>
#include <string_view>

namespace platform {

struct SvgSize {
  double width = 0, height = 0;
};

// The size an SVG document asks for, read from its root element: width and height in
// pixels (unitless or "px"), else the viewBox. Hosts whose renderer cannot tell the size
// itself (the browser decodes pictures on its own) lay pictures out with this.
std::optional<SvgSize> readSvgSize(std::string_view document);

}  // namespace platform
