/*
 * Keeps the display tree: child order, pointer handlers, lifetimes and the coordinate maps between
 * nodes. Removing a child takes it out of children_, ends the lifetime of its whole subtree, then
 * hands the memory to the graveyard, so code still running inside it does not lose its object. The
 * graveyard pointer is shared by a whole tree and passed down whenever a subtree is attached.
 * Transforms and visibility are worked out on demand by walking parent_, with nothing cached.
 */
#include "platform/display/display_object.h"

#include <algorithm>

#include "platform/display/clip.h"

namespace platform {

void Graveyard::bury(std::unique_ptr<DisplayObject> node) { buried_.push_back(std::move(node)); }

void Graveyard::empty() {
  // Destructors may bury more (a clip's children); loop until quiet.
  while (!buried_.empty()) {
    // Moved out first, so that a destructor calling bury() appends to buried_ and not to the
    // vector being cleared.
    auto batch = std::move(buried_);
    buried_.clear();
    batch.clear();
  }
}

Clip* DisplayObject::asClip() { return kind_ == Kind::Clip ? static_cast<Clip*>(this) : nullptr; }

DisplayObject* DisplayObject::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

DisplayObject* DisplayObject::childByName(const std::string& childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

int DisplayObject::childIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObject::setGraveyard(Graveyard* graveyard) {
  graveyard_ = graveyard;
  for (auto& c : children_) c->setGraveyard(graveyard);
}

DisplayObject& DisplayObject::addChild(std::unique_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), numChildren());
}

// The index is clamped: 9 in a parent of 3 children appends. The child must not be null.
DisplayObject& DisplayObject::addChildAt(std::unique_ptr<DisplayObject> child, int index) {
  index = std::clamp(index, 0, numChildren());
  child->parent_ = this;
  child->setGraveyard(graveyard_);
  auto* raw = child.get();
  children_.insert(children_.begin() + index, std::move(child));
  return *raw;
}

// The index is the position after the child has been taken out: moving A to 2 in A B C D gives B C
// A D.
void DisplayObject::setChildIndex(DisplayObject* child, int index) {
  const int from = childIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  auto node = std::move(children_[static_cast<size_t>(from)]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(node));
}

void DisplayObject::removeChild(DisplayObject* child) {
  const int index = childIndex(child);
  if (index < 0) return;
  auto node = std::move(children_[static_cast<size_t>(index)]);
  children_.erase(children_.begin() + index);
  // The child has already left children_ but still has its parent while onDiscard() runs. Without
  // a graveyard it is destroyed when this function returns.
  node->discardTree();
  node->parent_ = nullptr;
  if (graveyard_) graveyard_->bury(std::move(node));
}

void DisplayObject::discardTree() {
  // Makes a repeated discard harmless: onDiscard() runs once per node.
  if (!lifetime_.alive()) return;
  lifetime_.end();
  handlers_.clear();
  onDiscard();
  for (auto& c : children_) c->discardTree();
}

void DisplayObject::on(PointerEventType type, const std::string& key, PointerHandler handler) {
  if (hasHandler(type, key)) return;
  handlers_.push_back({type, key, std::move(handler)});
}

void DisplayObject::off(PointerEventType type, const std::string& key) {
  std::erase_if(handlers_, [&](const Handler& h) { return h.type == type && h.key == key; });
}

bool DisplayObject::hasHandler(PointerEventType type, const std::string& key) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const Handler& h) { return h.type == type && h.key == key; });
}

bool DisplayObject::hasHandlerFor(PointerEventType type) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.type == type; });
}

void DisplayObject::dispatch(PointerEvent& event) {
  // Handlers added or removed while dispatching take effect afterwards.
  std::vector<PointerHandler> due;
  // The functions are copied, so a handler that detaches itself does not destroy the std::function
  // it is running in.
  for (const auto& h : handlers_)
    if (h.type == event.type) due.push_back(h.fn);
  const Watch self = watch();
  for (auto& fn : due) {
    if (self.expired()) return;
    event.currentTarget = this;
    fn(event);
  }
}

Affine DisplayObject::globalTransform() const {
  // Built from the inside out: x = 10 in a parent at x = 5 with scale 2 lands at 10 * 2 + 5 = 25.
  Affine t = localTransform();
  for (const DisplayObject* p = parent_; p; p = p->parent_) t = t.then(p->localTransform());
  return t;
}

Rect DisplayObject::bounds() const {
  Rect r = ownBounds();
  for (const auto& c : children_) {
    if (!c->visible) continue;
    Rect cr = c->localTransform().mapRect(c->bounds());
    // The mask is in this node's coordinates, so it is applied after the child's box has been
    // mapped. A box over 0..100 with a mask over 50..150 keeps 50..100; with no overlap the empty
    // Rect adds nothing to the union.
    if (c->mask) {
      const Rect& m = *c->mask;
      const double l = std::fmax(cr.x, m.x), t = std::fmax(cr.y, m.y);
      const double rr = std::fmin(cr.x + cr.w, m.x + m.w), b = std::fmin(cr.y + cr.h, m.y + m.h);
      cr = (rr > l && b > t) ? Rect{l, t, rr - l, b - t} : Rect{};
    }
    r = r.united(cr);
  }
  return r;
}

// A null space gives the rectangle in root coordinates.
Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Affine toSpace = globalTransform();
  if (space) toSpace = toSpace.then(space->globalTransform().inverse());
  return toSpace.mapRect(bounds());
}

bool DisplayObject::onStage() const {
  // Needed because a removed child keeps its graveyard pointer after losing its parent, and would
  // otherwise pass as the root of a live tree.
  if (discarded()) return false;
  const DisplayObject* p = this;
  while (p->parent_) p = p->parent_;
  return p->graveyard_ != nullptr && !p->discarded();
}

bool DisplayObject::effectivelyVisible() const {
  for (const DisplayObject* p = this; p; p = p->parent_)
    if (!p->visible) return false;
  return true;
}

}  // namespace platform
