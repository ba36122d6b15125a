#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/display/events.h"
#include "platform/display/geometry.h"

namespace platform {

class Clip;
class DisplayObject;

// Where discarded subtrees wait until the current event has finished, so that a script may
// remove the clip it runs in without pulling the ground from under itself.
class Graveyard {
 public:
  void bury(std::unique_ptr<DisplayObject> node);
  void empty();

 private:
  std::vector<std::unique_ptr<DisplayObject>> buried_;
};

// A reveal in progress: only a circle or square around the centre of the object's bounds
// is drawn, `progress` 0 (nothing) to 1 (all).
struct Iris {
  enum class Shape { Circle, Square };
  Shape shape = Shape::Circle;
  double progress = 1;
};

struct GlowFilter {
  unsigned colour = 0xffffff;  // 0xRRGGBB
  double alpha = 1.0;
  double radius = 6.0;
};

// A node of the display tree. Parents own their children. Nodes are small: transform,
// visibility, input switches, listeners, children.
class DisplayObject {
 public:
  enum class Kind { Clip, Picture, Text };

  explicit DisplayObject(Kind kind) : kind_(kind) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Kind kind() const { return kind_; }
  Clip* asClip();

  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;   // this object may be the target of a pointer event
  bool mouseChildren = true;  // objects inside it may be targets (the input lock is this switch on the root)
  bool buttonMode = false;    // hand cursor
  bool tabEnabled = true;     // takes part in keyboard focus order
  bool hitEnabled = true;     // for pictures and texts: whether their rectangle takes taps
  std::optional<Rect> mask;   // in the parent's coordinates: clips drawing and taps
  std::optional<GlowFilter> glow;
  std::optional<Iris> iris;
  std::optional<std::string> layerKey;  // set on objects placed by a timeline layer
  int layerIndex = -1;                  // which of the clip's layers placed it

  DisplayObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int index) const;
  DisplayObject* childByName(const std::string& childName) const;
  int childIndex(const DisplayObject* child) const;  // -1 when not a child

  DisplayObject& addChild(std::unique_ptr<DisplayObject> child);
  DisplayObject& addChildAt(std::unique_ptr<DisplayObject> child, int index);
  // Moves a child to `index` (clamped); the others keep their order.
  void setChildIndex(DisplayObject* child, int index);
  void raiseToTop(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }
  // Detaches a child and discards it (see Stage::discard): its timers, tweens and
  // listeners die with it.
  void removeChild(DisplayObject* child);

  // Pointer handlers are keyed by name: attaching a key that is attached changes nothing.
  void on(PointerEventType type, const std::string& key, PointerHandler handler);
  void off(PointerEventType type, const std::string& key);
  bool hasHandler(PointerEventType type, const std::string& key) const;
  bool hasAnyHandler() const { return !handlers_.empty(); }
  bool hasHandlerFor(PointerEventType type) const;
  // A pointer-down or click handler: what makes an object react to a tap.
  bool hasTapHandler() const { return hasHandlerFor(PointerEventType::Down) || hasHandlerFor(PointerEventType::Click); }
  void dispatch(PointerEvent& event);

  Affine localTransform() const { return Affine::of(x, y, scaleX, scaleY, rotation); }
  Affine globalTransform() const;  // local -> root
  Point globalToLocal(Point p) const { return globalTransform().inverse().apply(p); }
  Point localToGlobal(Point p) const { return globalTransform().apply(p); }
  // Own content rectangle in own coordinates (pictures and texts); empty for clips.
  virtual Rect ownBounds() const { return {}; }
  // Union of visible content in this object's coordinates.
  Rect bounds() const;
  Rect boundsIn(const DisplayObject* space) const;
  bool onStage() const;
  bool effectivelyVisible() const;

  void setGraveyard(Graveyard* graveyard);
  Watch watch() const { return lifetime_.watch(); }
  bool discarded() const { return !lifetime_.alive(); }
  // Ends the lifetime of this subtree: pending work owned by any of it is dropped.
  void discardTree();

 protected:
  virtual void onDiscard() {}

 private:
  struct Handler {
    PointerEventType type;
    std::string key;
    PointerHandler fn;
  };
  Kind kind_;
  DisplayObject* parent_ = nullptr;
  std::vector<std::unique_ptr<DisplayObject>> children_;
  std::vector<Handler> handlers_;
  Lifetime lifetime_;
  Graveyard* graveyard_ = nullptr;
};

// The object at a dot path below `from` ("pannals.content.md4"), or null. A segment is an
// instance name, `*` (any child) or `(ClassName)` (a child clip of that class); with
// those, the first object the whole path reaches, depth-first in child order.
DisplayObject* findByPath(DisplayObject& from, const std::string& dotPath);

}  // namespace platform
