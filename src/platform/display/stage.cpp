/*
 * Routes pointer events and frame ticks through two display trees, the overlay lying above the
 * root. A hit test walks from the topmost child down, carrying the point into each child's
 * coordinates, and the object it finds gets the event before its ancestors do. Handlers may
 * discard objects while an event or a frame is going out, so receivers are listed first, each with
 * a Watch, and those whose Watch has expired are skipped. A click needs pointerDown and then
 * pointerUp to find the same living object.
 */
#include "platform/display/stage.h"

#include <vector>

namespace platform {

namespace {

// Answers only whether some picture or text lies under the point, so child order does not matter
// and the mouse switches of the descendants are not asked.
bool contentAt(const DisplayObject& node, Point local) {
  if (node.kind() != DisplayObject::Kind::Clip) return node.hitEnabled && node.ownBounds().contains(local);
  for (const auto& c : node.children()) {
    if (!c->visible) continue;
    if (c->mask && !c->mask->contains(local)) continue;
    if (contentAt(*c, c->localTransform().inverse().apply(local))) return true;
  }
  return false;
}

// The deepest object under `local` (in node's coordinates) that may take the event.
DisplayObject* pick(DisplayObject& node, Point local) {
  // With mouseChildren off, the node answers for its whole subtree. The input lock works through
  // this: the root itself becomes the target, or nothing under it does.
  if (!node.mouseChildren) return (node.mouseEnabled && contentAt(node, local)) ? &node : nullptr;
  const auto& kids = node.children();
  // Later children are drawn over earlier ones, so the search runs backwards.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject& c = **it;
    if (!c.visible) continue;
    // The mask is in the parent's coordinates, so it is tested with `local`, not `inChild`.
    if (c.mask && !c.mask->contains(local)) continue;
    const Point inChild = c.localTransform().inverse().apply(local);
    if (c.kind() == DisplayObject::Kind::Clip) {
      if (DisplayObject* hit = pick(c, inChild)) return hit;
    } else if (c.hitEnabled && c.ownBounds().contains(inChild)) {
      // Pictures and texts are not targets; their clip is. A clip that takes no pointer
      // input lets the point through to what lies beneath.
      if (node.mouseEnabled) return &node;
    }
  }
  return nullptr;
}

void bubble(DisplayObject* target, PointerEventType type, Point p) {
  PointerEvent event{type, target, target, p};
  // The path is fixed before the first handler runs, so a handler that moves an object in the tree
  // does not change who hears this event.
  std::vector<Watch> chain;
  std::vector<DisplayObject*> nodes;
  for (DisplayObject* n = target; n; n = n->parent()) {
    nodes.push_back(n);
    chain.push_back(n->watch());
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (chain[i].expired()) continue;  // a handler below discarded this ancestor
    nodes[i]->dispatch(event);
  }
}

void collectMoveListeners(DisplayObject& node, std::vector<std::pair<DisplayObject*, Watch>>& out) {
  if (node.hasHandlerFor(PointerEventType::Move)) out.emplace_back(&node, node.watch());
  for (const auto& child : node.children()) collectMoveListeners(*child, out);
}

void collectClips(DisplayObject& node, std::vector<std::pair<Clip*, Watch>>& out) {
  if (Clip* c = node.asClip()) out.emplace_back(c, c->watch());
  for (const auto& child : node.children()) collectClips(*child, out);
}

// Asked before every step of the clock, so it stops at the first playing clip.
bool playingBelow(const DisplayObject& node) {
  // A clip of a single frame has nothing to advance to, so it does not count even while playing.
  if (const Clip* c = node.kind() == DisplayObject::Kind::Clip ? static_cast<const Clip*>(&node) : nullptr;
      c && c->isPlaying() && c->totalFrames() > 1)
    return true;
  for (const auto& child : node.children())
    if (playingBelow(*child)) return true;
  return false;
}

}  // namespace

Stage::~Stage() {
  // Both trees point to graveyard_. Members are destroyed in reverse order, which would end
  // graveyard_ before the trees, so they are released here by hand.
  if (overlay_) overlay_->discardTree();
  overlay_.reset();
  if (root_) root_->discardTree();
  root_.reset();
  graveyard_.empty();
}

void Stage::setRoot(std::unique_ptr<Clip> root) {
  // `root` must not be null. The graveyard is in place before start() runs.
  root_ = std::move(root);
  root_->setGraveyard(&graveyard_);
  root_->start();
}

void Stage::setOverlay(std::unique_ptr<Clip> overlay) {
  if (overlay_) overlay_->discardTree();
  overlay_ = std::move(overlay);
  overlay_->setGraveyard(&graveyard_);
  overlay_->start();
}

DisplayObject* Stage::hitTest(Point stagePoint) const {
  // An overlay without a hit lets the point through to the root.
  if (overlay_ && overlay_->visible)
    if (DisplayObject* hit = pick(*overlay_, overlay_->localTransform().inverse().apply(stagePoint))) return hit;
  if (!root_ || !root_->visible) return nullptr;
  return pick(*root_, root_->localTransform().inverse().apply(stagePoint));
}

bool Stage::pointerDown(Point stagePoint) {
  DisplayObject* target = hitTest(stagePoint);
  // The raw pointer is only compared, never followed. The Watch is needed beside it because a new
  // object could be allocated at a discarded one's address.
  downTargetRaw_ = target;
  downTarget_ = target ? target->watch() : Watch{};
  // Asked before the handlers run: a hotspot unwires itself as it opens.
  bool reacts = false;
  for (const DisplayObject* n = target; n && !reacts; n = n->parent()) reacts = n->hasTapHandler();
  if (target) bubble(target, PointerEventType::Down, stagePoint);
  return reacts;
}

void Stage::pointerUp(Point stagePoint) {
  DisplayObject* target = hitTest(stagePoint);
  // Worked out before pointerCancel clears the press. A press on one object released over another
  // gives no click.
  const bool sameObject = target && target == downTargetRaw_ && !downTarget_.expired();
  pointerCancel();
  if (sameObject) bubble(target, PointerEventType::Click, stagePoint);
}

void Stage::pointerCancel() {
  downTargetRaw_ = nullptr;
  downTarget_.reset();
}

bool Stage::pointerMove(Point stagePoint) {
  if (!root_) return false;
  std::vector<std::pair<DisplayObject*, Watch>> listeners;
  // Moves are not hit tested and do not bubble: each listener under the root hears them wherever
  // the pointer is. The overlay's listeners are not asked.
  collectMoveListeners(*root_, listeners);
  for (auto& [node, watch] : listeners) {
    if (watch.expired()) continue;  // discarded by a listener before it
    PointerEvent event{PointerEventType::Move, node, node, stagePoint};
    node->dispatch(event);
  }
  return !listeners.empty();
}

bool Stage::handCursorAt(Point stagePoint) const {
  for (DisplayObject* n = hitTest(stagePoint); n; n = n->parent())
    if (n->buttonMode && n->hasTapHandler()) return true;
  return false;
}

void Stage::frameTick() {
  if (!root_) return;
  std::vector<std::pair<Clip*, Watch>> clips;
  // Listed before any tick, so a clip added by another clip's tick first moves in the next frame.
  collectClips(*root_, clips);
  if (overlay_) collectClips(*overlay_, clips);
  for (auto& [clip, watch] : clips)
    if (!watch.expired()) clip->tick();
}

bool Stage::anyClipPlaying() const {
  return (root_ && playingBelow(*root_)) || (overlay_ && playingBelow(*overlay_));
}

}  // namespace platform
