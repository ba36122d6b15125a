#include "platform/render/drawn_frame.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform {

namespace {

// More separate areas than this are painted as the one box around them all: each area
// costs a pass over the frame's pictures.
constexpr std::size_t kMostAreas = 6;
// Past this share of the screen, painting the whole costs no more than clipping to parts.
constexpr double kWholeShare = 0.6;

bool touches(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

}  // namespace

PixelBox PixelBox::around(const Rect& r, double spread) {
  return {static_cast<int>(std::floor(r.x - spread)), static_cast<int>(std::floor(r.y - spread)),
          static_cast<int>(std::ceil(r.x + r.w + spread)), static_cast<int>(std::ceil(r.y + r.h + spread))};
}

PixelBox PixelBox::united(const PixelBox& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::clippedTo(const PixelBox& o) const {
  const PixelBox c{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return c.empty() ? PixelBox{} : c;
}

std::vector<PixelBox> changedAreas(const DrawnFrame& previous, const DrawnFrame& next, const PixelBox& screen) {
  std::vector<PixelBox> areas;
  const auto add = [&](const PixelBox& box) {
    PixelBox grown = box.clippedTo(screen);
    if (grown.empty()) return;
    // Whatever it touches is taken into it, and what it has become may touch others.
    for (auto it = areas.begin(); it != areas.end();) {
      if (touches(*it, grown)) {
        grown = grown.united(*it);
        areas.erase(it);
        it = areas.begin();
      } else {
        ++it;
      }
    }
    areas.push_back(grown);
  };
  std::unordered_map<const void*, std::size_t> before;
  before.reserve(previous.size());
  for (std::size_t i = 0; i < previous.size(); ++i) before.emplace(previous[i].object, i);
  std::size_t nextUnpaired = 0;  // of previous: those before it are paired or given
  for (const DrawnItem& item : next) {
    const auto found = before.find(item.object);
    if (found == before.end() || found->second < nextUnpaired) {
      add(item.box);
      continue;
    }
    for (std::size_t i = nextUnpaired; i < found->second; ++i) add(previous[i].box);
    const DrawnItem& was = previous[found->second];
    if (was.look != item.look || !(was.box == item.box)) {
      add(was.box);
      add(item.box);
    }
    nextUnpaired = found->second + 1;
  }
  for (std::size_t i = nextUnpaired; i < previous.size(); ++i) add(previous[i].box);

  long painted = 0;
  PixelBox around;
  for (const PixelBox& a : areas) {
    painted += a.area();
    around = around.united(a);
  }
  if (areas.size() > kMostAreas) areas = {around};
  if (painted > kWholeShare * static_cast<double>(screen.area())) areas = {screen};
  return areas;
}

}  // namespace platform
