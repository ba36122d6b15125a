#pragma once
#include "platform/display/clip.h"

namespace game {

// The soft glowing ring drawn around a hotspot: four corners at their own size and four
// sides stretched between them, so the ring keeps its width around any shape.
class HotspotMark : public platform::Clip {
 public:
  static constexpr const char* kClassName = "HotspotMark";
  HotspotMark(const platform::ClipClass& cls, platform::ClipFactory& factory);

  // Rings `area` (in the parent's coordinates), the ring's bright line just outside it.
  void fit(const platform::Rect& area);
};

}  // namespace game
