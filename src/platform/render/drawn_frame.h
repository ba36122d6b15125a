#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

// A rectangle of device pixels, [x0, x1) by [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The whole pixels a rectangle touches, and `spread` more around.
  static PixelBox around(const Rect& r, double spread = 0);
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  PixelBox united(const PixelBox& o) const;
  PixelBox clippedTo(const PixelBox& o) const;
  bool operator==(const PixelBox& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

// One picture or text a frame draws: the object drawing it, a digest of everything its
// pixels depend on (what it shows, where, how faded, the clips and effects it is drawn
// through) and the device pixels it can touch.
struct DrawnItem {
  const void* object;
  std::uint64_t look;
  PixelBox box;
};

// What a frame draws, in drawing order.
using DrawnFrame = std::vector<DrawnItem>;

// Where `next` may differ from `previous` on `screen`, merged to a few areas; nothing when
// both draw the same. Items of the same object, in the same order in both, are paired:
// those that changed their look, and those left unpaired (come, gone or moved in the
// order), give their boxes. The pixels anywhere else are drawn by the same looks in the
// same order, and so are the same.
std::vector<PixelBox> changedAreas(const DrawnFrame& previous, const DrawnFrame& next, const PixelBox& screen);

}  // namespace platform
