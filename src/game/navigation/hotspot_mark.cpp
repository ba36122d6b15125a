#include "game/navigation/hotspot_mark.h"

#include <algorithm>
#include <cmath>

namespace game {

HotspotMark::HotspotMark(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  mouseEnabled = mouseChildren = false;
}

void HotspotMark::fit(const platform::Rect& area) {
  // The pieces' own sizes: a corner's side, and the length of a side piece before stretching.
  const double corner = object("tl").bounds().w;
  const double across = object("t").bounds().w, down = object("l").bounds().h;
  // The ring's line runs a little inside its corner pieces' outer edge: half a corner out
  // from the area sets it just clear of the hotspot. Whole units keep it on the pixels.
  const double left = std::round(area.x - corner / 2), top = std::round(area.y - corner / 2);
  double w = std::round(area.w + corner), h = std::round(area.h + corner);
  double x = left, y = top;
  if (w < 2 * corner) {
    x -= std::round((2 * corner - w) / 2);
    w = 2 * corner;
  }
  if (h < 2 * corner) {
    y -= std::round((2 * corner - h) / 2);
    h = 2 * corner;
  }
  auto place = [this](const char* piece, double px, double py, double sx, double sy) {
    DisplayObject& p = object(piece);
    p.x = px;
    p.y = py;
    p.scaleX = sx;
    p.scaleY = sy;
    p.visible = sx != 0 && sy != 0;
  };
  const double stretchX = (w - 2 * corner) / across, stretchY = (h - 2 * corner) / down;
  place("tl", x, y, 1, 1);
  place("tr", x + w, y, -1, 1);
  place("bl", x, y + h, 1, -1);
  place("br", x + w, y + h, -1, -1);
  place("t", x + corner, y, stretchX, 1);
  place("b", x + corner, y + h, stretchX, -1);
  place("l", x, y + corner, 1, stretchY);
  place("r", x + w, y + corner, -1, stretchY);
}

}  // namespace game
