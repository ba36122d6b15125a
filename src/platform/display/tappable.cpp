#include "platform/display/tappable.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace platform {

namespace {

// A point on the tap areas of `node`'s own pictures and texts where a tap would reach
// `node`. Each area is tried at its centre and on a grid of nine, which finds an area
// that something covers only in part.
std::optional<Point> pointReaching(const Stage& stage, const DisplayObject& node, const DisplayObject& part) {
  for (const auto& child : part.children()) {
    if (!child->visible) continue;
    if (child->kind() == DisplayObject::Kind::Clip) {
      if (const auto p = pointReaching(stage, node, *child)) return p;
      continue;
    }
    if (!child->hitEnabled) continue;
    const Rect area = child->ownBounds();
    if (area.empty()) continue;
    const Affine toStage = child->globalTransform();
    static constexpr double kAt[] = {0.5, 1.0 / 6, 5.0 / 6};
    for (double fy : kAt)
      for (double fx : kAt) {
        const Point p = toStage.apply({area.x + area.w * fx, area.y + area.h * fy});
        if (p.x < 0 || p.y < 0 || p.x >= Stage::kWidth || p.y >= Stage::kHeight) continue;
        if (within(stage.hitTest(p), node)) return p;
      }
  }
  return std::nullopt;
}

void collect(const Stage& stage, DisplayObject& node, std::vector<DisplayObject*>& out) {
  if (!node.visible) return;
  if (node.hasTapHandler() && pointReaching(stage, node, node)) out.push_back(&node);
  // Below a clip that keeps its children from taps, a tap reaches only the clip.
  if (!node.mouseChildren) return;
  for (const auto& child : node.children())
    if (child->kind() == DisplayObject::Kind::Clip) collect(stage, *child, out);
}

}  // namespace

std::vector<DisplayObject*> tappableObjects(const Stage& stage, DisplayObject& scope) {
  std::vector<DisplayObject*> out;
  if (scope.effectivelyVisible()) collect(stage, scope, out);
  return out;
}

std::optional<Point> tapPoint(const Stage& stage, const DisplayObject& node) {
  if (!node.effectivelyVisible() || !node.hasTapHandler()) return std::nullopt;
  return pointReaching(stage, node, node);
}

bool within(const DisplayObject* node, const DisplayObject& ancestor) {
  for (; node; node = node->parent())
    if (node == &ancestor) return true;
  return false;
}

Rect visibleStageBounds(const DisplayObject& node) {
  Rect shown = node.boundsIn(nullptr).intersected({0, 0, Stage::kWidth, Stage::kHeight});
  for (const DisplayObject* n = &node; n && !shown.empty(); n = n->parent()) {
    if (!n->mask) continue;
    // A mask is in the coordinates of the masked object's parent.
    const Rect mask = n->parent() ? n->parent()->globalTransform().mapRect(*n->mask) : *n->mask;
    shown = shown.intersected(mask);
  }
  return shown;
}

}  // namespace platform
