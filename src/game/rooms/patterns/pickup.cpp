/*
 * Hides a taken object or arms it for one tap that gives its item.
 */
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game {

void ContentClip::armPickup(const std::string& child, Pickup p) {
  platform::DisplayObject& node = object(child);
  if (p.taken()) {
    node.visible = false;
    return;
  }
  arm(child, [this, child, p = std::move(p)] {
    if (p.taken()) return;
    // Recorded before ObjVisFun() runs, since a hotspot's look may be drawn from this very flag.
    p.take();
    disarm(child);
    object(child).visible = false;
    if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
    if (p.give) p.give();
    else context().bar.subtakeInv(p.item);
  });
}

}  // namespace game
