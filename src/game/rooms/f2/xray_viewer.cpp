// Close-up 12: the X-ray light box. The film on the lit box shows the first half of the
// patient number that the X-ray lock of room "f5" asks for.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

class XrayViewerSpot : public HotspotClip {
 public:
  XrayViewerSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { object("box").visible = my().xray1_hitted; });
    rest(2, [] {});
  }
};

class XrayViewer : public ContentClip {
 public:
  XrayViewer(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Film, &MyVar::xray1_hitted, "a3", [this] { gotoAndPlay("a2"); }});
    });
    stretch(2, 9);
    rest("a3", [this] { my().XrayClue1 = true; });
  }
};

}  // namespace

void registerXrayViewer(platform::ClipFactory& factory) {
  factory.registerType<XrayViewerSpot>("CCCSymbol1_332");
  factory.registerType<XrayViewer>("CCCSymbol2_334");
}

}  // namespace game::f2
