#include "platform/render/occlusion.h"

#include <cmath>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/display/picture.h"

namespace platform {

namespace {

constexpr double kEps = 1e-6;

bool encloses(const Rect& outer, const Rect& inner) {
  return inner.empty() || (outer.x <= inner.x + kEps && outer.y <= inner.y + kEps &&
                           outer.x + outer.w >= inner.x + inner.w - kEps && outer.y + outer.h >= inner.y + inner.h - kEps);
}

// The rectangle, in the parent's coordinates, that this node is sure to paint over
// completely.
std::optional<Rect> opaqueArea(const DisplayObject& node) {
  if (!node.visible || node.alpha < 0.999 || node.iris) return std::nullopt;
  const Affine t = node.localTransform();
  if (std::fabs(t.b) > kEps || std::fabs(t.c) > kEps) return std::nullopt;
  std::optional<Rect> inner;
  if (node.kind() == DisplayObject::Kind::Picture) {
    const auto& picture = static_cast<const Picture&>(node);
    if (picture.asset().opaque()) inner = picture.ownBounds();
  } else if (node.kind() == DisplayObject::Kind::Clip) {
    for (const auto& child : node.children())
      if ((inner = opaqueArea(*child))) break;
  }
  if (!inner) return std::nullopt;
  Rect area = t.mapRect(*inner);
  if (node.mask) area = area.intersected(*node.mask);
  if (area.empty()) return std::nullopt;
  return area;
}

// What a child may paint, in its parent's coordinates, its halo included.
Rect paintedArea(const DisplayObject& child) {
  Rect r = child.localTransform().mapRect(child.bounds());
  if (child.glow) {
    const double g = child.glow->radius * 2;
    r = {r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g};
  }
  return child.mask ? r.intersected(*child.mask) : r;
}

}  // namespace

bool covers(const DisplayObject& cover, const Rect& area) {
  const auto opaque = opaqueArea(cover);
  return opaque && encloses(*opaque, area);
}

int coveredChildren(const DisplayObject& node) {
  const auto& children = node.children();
  for (int i = static_cast<int>(children.size()) - 1; i > 0; --i) {
    const auto area = opaqueArea(*children[i]);
    if (!area) continue;
    // Not only the topmost cover: the bar lies over the open examination panel, which
    // hides the room beneath it. A cover that is not one gives up at the room, its first
    // earlier sibling.
    bool coversAll = true;
    for (int j = 0; j < i && coversAll; ++j)
      coversAll = !children[j]->visible || encloses(*area, paintedArea(*children[j]));
    if (coversAll) return i;
  }
  return 0;
}

double glowReach(const DisplayObject& node) {
  double reach = node.glow ? node.glow->radius : 0;
  for (const auto& child : node.children()) reach = std::fmax(reach, glowReach(*child));
  return reach;
}

}  // namespace platform
