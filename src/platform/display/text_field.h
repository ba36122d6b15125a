#pragma once
#include <string>

#include "platform/display/display_object.h"

namespace platform {

// A named text field: the game sets its text, the renderer lays it out with pango.
class TextField : public DisplayObject {
 public:
  enum class Align { Left, Centre, Right };
  TextField() : DisplayObject(Kind::Text) { hitEnabled = false; }

  std::string text;
  std::string font = "DejaVu Sans 14";
  unsigned colour = 0x000000;  // 0xRRGGBB
  Align align = Align::Left;
  double width = 100, height = 20;

  Rect ownBounds() const override { return {0, 0, width, height}; }
};

}  // namespace platform
