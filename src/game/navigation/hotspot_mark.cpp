#include "game/navigation/hotspot_mark.h"

#include <cmath>

namespace game {

HotspotMark::HotspotMark(const platform::ClipClass& cls, platform::ClipFactory& factory) : Clip(cls, factory) {
  mouseEnabled = mouseChildren = false;
}

void HotspotMark::fit(const platform::Rect& area) {
  // The pieces' own sizes: a corner's side, and the length of a side piece before stretching.
  const double corner = object("tl").bounds().w;
  const double across = object("t").bounds().w, down = object("l").bounds().h;
  // The bright line runs a little less than half a corner inside the pieces' outer edge:
  // that edge half a corner outside the area sets the line just clear of the hotspot.
  // Whole units keep the pieces on the pixels; a ring too small for its corners grows
  // about its centre.
  double x = std::round(area.x - corner / 2), y = std::round(area.y - corner / 2);
  double w = std::round(area.w + corner), h = std::round(area.h + corner);
  auto atLeastTwoCorners = [corner](double& start, double& size) {
    if (size >= 2 * corner) return;
    start -= std::round((2 * corner - size) / 2);
    size = 2 * corner;
  };
  atLeastTwoCorners(x, w);
  atLeastTwoCorners(y, h);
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
