#pragma once
#include "game/rooms/patterns/content_clip.h"

namespace game {

// A close-up hotspot mv<N>: frame 1 is its look in the room, frame 2 the open close-up.
// Room content derives from it to add its own stages.
class HotspotClip : public ContentClip {
 public:
  using ContentClip::ContentClip;
  int ind = 0;   // its child index in the container when it was made live
  int cont = 0;  // its close-up number N
  // Sets the room look from the flags; hotspots with a drawn room look (`box`) override it.
  virtual void ObjVisFun() {}
};

}  // namespace game
