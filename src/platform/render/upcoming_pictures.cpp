/*
 * Ranks the pictures that may be needed soon by walking the visible display tree. At each clip the
 * collector looks at layers absent from the current frame, and at each node it treats covered
 * children apart from the ones still in view. Both feed one candidate list, which is sorted and
 * stripped of duplicates at the end. The digest walks the same tree separately, so a caller can
 * compare two values instead of collecting again.
 */
#include "platform/render/upcoming_pictures.h"

#include <algorithm>
#include <set>

#include "platform/core/fnv_hash.h"
#include "platform/display/clip.h"
#include "platform/display/clip_library.h"
#include "platform/display/picture.h"
#include "platform/render/occlusion.h"

namespace platform {

namespace {

// Each step into a child class uses up one level, which also ends the recursion should a class
// contain itself.
constexpr int kChildLevels = 4;
constexpr int kHidden = 0;  // the rank of what is on screen but covered

struct Candidate {
  int rank;   // 2d - 1 for the frame d ahead, 2d for the frame d back, 0 when covered
  size_t order;
  std::shared_ptr<SvgAsset> asset;
};

class Collector {
 public:
  void visit(DisplayObject& node) {
    if (!node.visible) return;
    if (Clip* clip = node.asClip()) fromTimeline(*clip);
    const auto& children = node.children();
    const size_t covered = static_cast<size_t>(coveredChildren(node));
    // What an open close-up hides shows again when it closes: that comes first.
    for (size_t i = 0; i < covered; ++i) shown(*children[i]);
    for (size_t i = covered; i < children.size(); ++i) visit(*children[i]);
  }

  std::vector<std::shared_ptr<SvgAsset>> result() {
    // The sort must be stable: candidates of equal rank stay in the order the walk found them.
    std::stable_sort(found_.begin(), found_.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<std::shared_ptr<SvgAsset>> out;
    std::set<const SvgAsset*> taken;
    // Runs after the sort, so a picture found at ranks 0 and 5 keeps its place at 0.
    for (Candidate& c : found_)
      if (taken.insert(c.asset.get()).second) out.push_back(std::move(c.asset));
    return out;
  }

 private:
  void fromTimeline(Clip& clip) {
    const ClipClass& cls = clip.clipClass();
    ClipLibrary& library = clip.factory().library();
    const int now = clip.currentFrame();
    for (const LayerDef& layer : cls.layers) {
      // A layer on the current frame is skipped here because its object is already in the tree,
      // where visit reaches it.
      if (!layer.visible || layer.onFrame(now)) continue;
      // The nearest frame the layer shows on decides how soon it may be needed.
      const int ahead = layer.from > now ? layer.from - now : 0;
      const int back = layer.to < now ? now - layer.to : 0;
      const bool likely = std::any_of(clip.likelyFrames.begin(), clip.likelyFrames.end(),
                                      [&](int f) { return layer.onFrame(f); });
      // From frame 10, a layer starting on 12 gets 2 * 2 - 1 = 3 and one that ended on 8 gets 2 *
      // 2 = 4. Likely frames share rank 0 with covered pictures.
      const int rank = likely ? kHidden : ahead ? 2 * ahead - 1 : 2 * back;
      place(layer, library, rank, kChildLevels);
    }
  }

  void shown(DisplayObject& node) {
    if (!node.visible) return;
    if (node.kind() == DisplayObject::Kind::Picture)
      found_.push_back({kHidden, found_.size(), static_cast<Picture&>(node).assetHandle()});
    for (const auto& child : node.children()) shown(*child);
  }

  void place(const LayerDef& layer, ClipLibrary& library, int rank, int levels) {
    if (layer.kind == LayerDef::Kind::Picture) {
      found_.push_back({rank, found_.size(), library.pictures().get(layer.picture)});
    } else if (layer.kind == LayerDef::Kind::Child && levels > 0) {
      // A class the library does not know adds nothing. The children's pictures inherit the rank
      // of the outer layer, since they would appear together with it.
      if (const ClipClass* child = library.find(layer.className))
        for (const LayerDef& inner : child->layers)
          if (inner.visible && inner.onFrame(1)) place(inner, library, rank, levels - 1);
    }
  }

  std::vector<Candidate> found_;
};

// Over a node's identity, its frame and its children, depth first.
void digest(DisplayObject& node, FnvHash& h) {
  h.mix(&node);
  // A hidden node adds only its address, so hiding or showing a node with children alters the
  // digest, while changes beneath a hidden one do not.
  if (!node.visible) return;
  const Clip* clip = node.asClip();
  h.mix(static_cast<std::uint64_t>(clip ? clip->currentFrame() : 0));
  if (clip)
    for (int f : clip->likelyFrames) h.mix(static_cast<std::uint64_t>(f));
  h.mix(static_cast<std::uint64_t>(node.children().size()));
  for (const auto& child : node.children()) digest(*child, h);
}

}  // namespace

std::uint64_t upcomingDigest(DisplayObject& root) {
  FnvHash h;
  digest(root, h);
  return h.value();
}

std::vector<std::shared_ptr<SvgAsset>> upcomingPictures(DisplayObject& root) {
  Collector collector;
  collector.visit(root);
  return collector.result();
}

}  // namespace platform
