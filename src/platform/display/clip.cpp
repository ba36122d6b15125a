/*
 * Moves a clip's playhead and keeps its children in step with the frame it shows. The gotos, the
 * single steps and tick all lead to enterFrame, which drops children whose layers have gone,
 * creates and starts new ones, updates animated ones and then runs the frame's script. Nested
 * clips come from ClipFactory and are attached before they start, since a clip has no timeline
 * children until it enters frame 1. Dotted paths then search the resulting tree for the game's
 * logic.
 */
#include "platform/display/clip.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/display/picture.h"

namespace platform {

// The class definition and the factory are held but not owned, so both must outlive the clip.
// frame_ stays 0 until start.
Clip::Clip(const ClipClass& cls, ClipFactory& factory)
    : DisplayObject(Kind::Clip), class_(&cls), factory_(factory), playing_(cls.autoplay) {}

void Clip::start() {
  // Frame 0 means that no frame has been entered yet, so a second call does nothing.
  if (frame_ == 0) enterFrame(1);
}

std::string Clip::describe() const {
  return "clip " + class_->name + (name.empty() ? "" : " (" + name + ")") + " frame " + std::to_string(frame_);
}

DisplayObject& Clip::root() {
  DisplayObject* p = this;
  while (p->parent()) p = p->parent();
  return *p;
}

int Clip::resolve(const std::string& label) const {
  if (auto f = class_->frameOf(label)) return *f;
  throw ContentError(describe() + ": no label " + label);
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  enterFrame(frame);
}
void Clip::gotoAndStop(const std::string& label) { gotoAndStop(resolve(label)); }
void Clip::gotoAndPlay(int frame) {
  // Set before the frame is entered, so that a stop in that frame's script has the last word.
  playing_ = true;
  enterFrame(frame);
}
void Clip::gotoAndPlay(const std::string& label) { gotoAndPlay(resolve(label)); }

void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < class_->frames) enterFrame(frame_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) enterFrame(frame_ - 1);
}

void Clip::tick() {
  if (!playing_ || class_->frames < 2 || discarded()) return;
  // With ticksPerFrame at 3, two ticks return here and the third moves on; enterFrame then sets
  // the count back to 0.
  if (++heldTicks_ < class_->ticksPerFrame) return;
  enterFrame(frame_ >= class_->frames ? 1 : frame_ + 1);
}

void Clip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }
void Clip::addFrameScript(const std::string& label, std::function<void()> script) {
  addFrameScript(resolve(label), std::move(script));
}

DisplayObject* Clip::placed(const std::string& key) const {
  // Only children placed by a layer have a key, so objects added by code are passed over.
  for (const auto& c : children())
    if (c->layerKey && *c->layerKey == key) return c.get();
  return nullptr;
}

void Clip::applyAnim(const LayerDef& layer, DisplayObject& object) const {
  if (layer.anim.empty()) return;
  // A layer from 1 to 11 has span 10, so on frame 6 t is 0.5 and an x range of 0 to 40 gives 20.
  // The max keeps a one-frame layer from dividing by zero.
  const int span = std::max(1, std::min(layer.to, class_->frames) - layer.from);
  const double t = std::clamp(static_cast<double>(frame_ - layer.from) / span, 0.0, 1.0);
  for (const auto& [prop, range] : layer.anim) {
    const double v = range.first + (range.second - range.first) * t;
    if (prop == "x") object.x = v;
    else if (prop == "y") object.y = v;
    else if (prop == "scaleX") object.scaleX = v;
    else if (prop == "scaleY") object.scaleY = v;
    else if (prop == "rotation") object.rotation = v;
    else if (prop == "alpha") object.alpha = v;
  }
}

void Clip::enterFrame(int frame) {
  frame = std::clamp(frame, 1, class_->frames);
  if (frame == frame_) return;  // going to the frame already shown changes nothing
  frame_ = frame;
  heldTicks_ = 0;
  // Starting a child runs its script, which may discard this clip. The watch is tested before
  // members are touched again.
  const Watch self = watch();

  // Which layer places each key on the new frame.
  std::map<std::string, size_t> wanted;
  // emplace keeps the first entry, so if two layers share a key on this frame the lower one wins.
  for (size_t i = 0; i < class_->layers.size(); ++i)
    if (class_->layers[i].onFrame(frame)) wanted.emplace(class_->layers[i].key(i), i);

  // Children of layers that are not on the new frame leave and are discarded.
  std::vector<DisplayObject*> leaving;
  // Collected first, because removing a child changes the list being walked. Children without a
  // key stay.
  for (const auto& c : children())
    if (c->layerKey && !wanted.count(*c->layerKey)) leaving.push_back(c.get());
  for (auto* c : leaving) removeChild(c);

  // New ones are created in layer order, each at the depth its layer gives among the
  // timeline's children, and started (their own frame 1 and its script) at once.
  std::vector<std::pair<size_t, std::string>> order;
  // The map is sorted by key, so the pairs are sorted again by layer index.
  for (const auto& [key, index] : wanted) order.emplace_back(index, key);
  std::sort(order.begin(), order.end());
  for (const auto& [index, key] : order) {
    if (self.expired()) return;
    const LayerDef& layer = class_->layers[index];
    if (DisplayObject* existing = placed(key)) {
      if (existing->layerIndex != static_cast<int>(index)) {
        // Placed again by another keyframe: it keeps its state but takes the new place.
        existing->layerIndex = static_cast<int>(index);
        existing->x = layer.x;
        existing->y = layer.y;
      }
      // Runs on every frame entered while the child stays, which is what moves it; properties
      // without a range keep their current values.
      applyAnim(layer, *existing);
      continue;
    }
    std::unique_ptr<DisplayObject> node;
    if (layer.kind == LayerDef::Kind::Picture) {
      node = std::make_unique<Picture>(factory_.library().pictures().get(layer.picture));
      node->hitEnabled = layer.hit;
    } else if (layer.kind == LayerDef::Kind::Text) {
      auto text = std::make_unique<TextField>();
      text->text = layer.value;
      text->font = layer.font;
      text->colour = layer.colour;
      text->align = layer.align;
      text->width = layer.width;
      text->height = layer.height;
      node = std::move(text);
    } else {
      node = factory_.create(layer.className);
    }
    node->name = layer.name;
    node->layerKey = key;
    node->layerIndex = static_cast<int>(index);
    node->x = layer.x;
    node->y = layer.y;
    node->scaleX = layer.scaleX;
    node->scaleY = layer.scaleY;
    node->rotation = layer.rotation;
    node->alpha = layer.alpha;
    node->visible = layer.visible;
    node->mask = layer.mask;
    // Comes after the fixed values so that the animated ones win, even when a goto lands midway
    // through the layer.
    applyAnim(layer, *node);
    // Depth: just below the first timeline child whose layer lies above this one.
    int depth = numChildren();
    // If layers 0 and 2 are children 0 and 1, layer 1 goes in at depth 1 and pushes layer 2 up.
    // With no higher layer present, the new child goes on top.
    for (int i = 0; i < numChildren(); ++i) {
      const auto* c = childAt(i);
      if (!c->layerKey) continue;
      auto w = wanted.find(*c->layerKey);
      if (w != wanted.end() && w->second > index) {
        depth = i;
        break;
      }
    }
    DisplayObject& added = addChildAt(std::move(node), depth);
    // Started only once attached, so its first script can already reach its parent and the root.
    if (Clip* clip = added.asClip()) clip->start();
  }
  if (self.expired()) return;
  if (auto it = scripts_.find(frame); it != scripts_.end()) {
    auto script = it->second;  // the script may replace scripts or discard this clip
    script();
  }
}

namespace {

bool segmentMatches(DisplayObject& child, const std::string& segment) {
  if (segment == "*") return true;
  // "(Door)" matches any child clip whose class is Door, whatever its instance name.
  if (segment.size() > 2 && segment.front() == '(' && segment.back() == ')') {
    const Clip* clip = child.asClip();
    return clip && clip->className() == segment.substr(1, segment.size() - 2);
  }
  return child.name == segment;
}

// Depth-first in child order: the first object that the rest of the path reaches.
DisplayObject* match(DisplayObject& node, const std::vector<std::string>& segments, size_t at) {
  if (at == segments.size()) return &node;
  const std::string& segment = segments[at];
  const bool pattern = segment == "*" || segment.front() == '(';
  // A plain name follows the one child that childByName returns, while a pattern tries each
  // matching child in turn and backs out of dead ends.
  if (!pattern) {
    DisplayObject* child = node.childByName(segment);
    return child ? match(*child, segments, at + 1) : nullptr;
  }
  for (const auto& child : node.children())
    if (segmentMatches(*child, segment))
      if (DisplayObject* found = match(*child, segments, at + 1)) return found;
  return nullptr;
}

}  // namespace

DisplayObject* findByPath(DisplayObject& from, const std::string& dotPath) {
  std::vector<std::string> segments;
  std::stringstream parts(dotPath);
  std::string part;
  while (std::getline(parts, part, '.')) {
    // "a..b" finds nothing. Refusing empty segments also means match can read the first character
    // of each one.
    if (part.empty()) return nullptr;
    segments.push_back(part);
  }
  return match(from, segments, 0);
}

DisplayObject& Clip::object(const std::string& dotPath) {
  if (DisplayObject* node = findByPath(*this, dotPath)) return *node;
  throw ContentError(describe() + " has no child " + dotPath);
}

Clip* Clip::findClip(const std::string& dotPath) {
  DisplayObject* node = findByPath(*this, dotPath);
  // Null covers both a missing child and one that is not a clip, where clip() would throw.
  return node ? node->asClip() : nullptr;
}

Clip& Clip::clip(const std::string& dotPath) {
  DisplayObject& node = object(dotPath);
  if (Clip* c = node.asClip()) return *c;
  throw ContentError(describe() + ": " + dotPath + " is not a clip");
}

TextField& Clip::text(const std::string& dotPath) {
  DisplayObject& node = object(dotPath);
  // The kind check is what makes the cast valid.
  if (node.kind() == Kind::Text) return static_cast<TextField&>(node);
  throw ContentError(describe() + ": " + dotPath + " is not a text field");
}

void ClipFactory::registerClass(const std::string& className, Creator creator) {
  creators_[className] = std::move(creator);
}

std::unique_ptr<Clip> ClipFactory::create(const std::string& className) {
  // Looked up first because a registered creator also needs the class definition.
  const ClipClass& cls = library_.get(className);
  if (auto it = creators_.find(className); it != creators_.end()) return it->second(cls, *this);
  return std::make_unique<Clip>(cls, *this);
}

}  // namespace platform
