#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/core/fnv_hash.h"
#include "platform/display/geometry.h"
#include "platform/display/text_field.h"

namespace platform {

// Where the text fields on screen reach, each measured once for as long as it reads the
// same: a clock tick would otherwise lay out every text on the screen to find the one that
// changed, which cost more than painting it. The measuring is the renderer's own.
class TextAreaCache {
 public:
  // The area `measure()` gives for the field, measured again only when what it depends on
  // (its text, font, alignment, box and the device scale) has changed.
  template <typename Measure>
  Rect of(const TextField& text, double sx, double sy, Measure measure) {
    const std::uint64_t key = FnvHash()
                                  .mix(text.text)
                                  .mix(text.font)
                                  .mix(static_cast<std::uint64_t>(text.align))
                                  .mix(text.width)
                                  .mix(text.height)
                                  .mix(sx)
                                  .mix(sy)
                                  .value();
    Known& known = known_[&text];
    known.asked = true;
    if (known.key != key || known.area.empty()) {
      known.key = key;
      known.area = measure();
    }
    return known.area;
  }
  // Forgets the fields no frame has asked for since the last call.
  void endFrame() {
    for (auto it = known_.begin(); it != known_.end();) {
      if (!it->second.asked) {
        it = known_.erase(it);
      } else {
        it->second.asked = false;
        ++it;
      }
    }
  }

 private:
  struct Known {
    std::uint64_t key = 0;  // of what the area depends on
    Rect area;
    bool asked = false;
  };
  std::unordered_map<const TextField*, Known> known_;
};

}  // namespace platform
