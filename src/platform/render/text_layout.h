#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/display/geometry.h"
#include "platform/render/text_area_cache.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoLayout PangoLayout;

namespace platform {

class TextField;

// Shows a laid-out text in its box, centred down it, from the box's top left corner.
void showLayout(cairo_t* cr, PangoLayout* layout, const TextField& text, double alpha);

// A text laid out at the device scale on a context of its own, whatever the transform it
// is drawn under. Cairo keeps a set of glyphs for every transform it meets, so laying the
// text out under each frame's transform of an animation would pile them up. A stretched
// stage (sx != sy) is laid out at one uniform scale, the finer of the two: pango measures
// its advances under an uneven scale on the wrong axis, and the letters overprint.
class DeviceLayout {
 public:
  DeviceLayout(const TextField& text, double sx, double sy);
  ~DeviceLayout();
  DeviceLayout(const DeviceLayout&) = delete;
  DeviceLayout& operator=(const DeviceLayout&) = delete;
  PangoLayout* get() const { return layout_; }

 private:
  cairo_surface_t* probe_;
  cairo_t* measure_;
  PangoLayout* layout_ = nullptr;
};

// Where the text fields on screen reach, as pango lays them out (see TextAreaCache).
class TextAreas {
 public:
  // The box of a text field with whatever its letters reach outside it, in its own units,
  // for a device scale.
  Rect of(const TextField& text, double sx, double sy);
  // Forgets the fields no frame has asked for since the last call.
  void endFrame() { cache_.endFrame(); }

 private:
  TextAreaCache cache_;
};

}  // namespace platform
