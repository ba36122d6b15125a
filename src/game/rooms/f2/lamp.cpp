// Close-up 13: the inspection lamp, its battery and the tincture. Lit and stained, the tile
// panel shows a hatch; behind it lies the picture of the solved tile board of room "f4".
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f2/f2_room.h"
#include "game/shell/play_context.h"

namespace game::f2 {

namespace {

constexpr platform::Millis kBatteryFadeMs = 500;

class LampSpot : public HotspotClip {
 public:
  LampSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }
  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box) return;  // the room look stands on frame 1 only
    const MyVar& m = my();
    if (m.LightDone && m.tincture_hitted) {
      box->gotoAndStop(2);
      return;
    }
    box->gotoAndStop(1);
    box->object("lg").visible = m.LightDone;
    box->object("tc").visible = !m.tincture_hitted;
  }
};

class Lamp : public ContentClip {
 public:
  Lamp(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] { LightFun(); });
    stretch(2, 6);
    rest("a3", [this] {
      if (my().SymbolDone) {
        gotoAndStop("a4");
        return;
      }
      if (my().tincture_hitted) {
        door1Fun();
        return;
      }
      object("mg").visible = false;
      object("door1").visible = false;
    });
    rest("a4", [this] { my().SymbolClue = true; });
  }

  void LightFun() {
    MyVar& m = my();
    if (m.LightDone) {
      gotoAndStop("a3");
    } else if (m.battery_hitted) {
      blockInput();
      m.LightDone = true;
      gotoAndPlay("a2");
    }
  }

  // The hatch shows once the stained panel is lit; it stands on "a3" only.
  void door1Fun() {
    if (currentLabel() != "a3") return;
    object("mg").visible = true;
    object("door1").visible = true;
    arm("door1", [this] {
      context().bar.RemFun();
      gotoAndStop("a4");
    });
  }
};

// The inner clips tell the lamp about their change only when it comes from a use: on a fresh
// opening the lamp reads the same flags itself.
class InnerPart : public ContentClip {
 protected:
  using ContentClip::ContentClip;
  Lamp* lamp() { return parent() ? dynamic_cast<Lamp*>(parent()) : nullptr; }
  bool byUse_ = false;
};

// The battery compartment in the lamp's base.
class BatteryCompartment : public InnerPart {
 public:
  BatteryCompartment(const platform::ClipClass& cls, platform::ClipFactory& f) : InnerPart(cls, f) {
    rest(1, [this] {
      if (my().battery_hitted) {
        gotoAndStop("a3");
        return;
      }
      arm("door1", [this] {
        context().bar.RemFun();
        gotoAndStop("a2");
      });
    });
    rest("a2", [this] {
      armSlotOrMoveOn({"box1", item::Battery, &MyVar::battery_hitted, "a3",
                       [this] {
                         fadeIn("ncNew", kBatteryFadeMs, [this] {
                           byUse_ = true;
                           releaseInput();
                           gotoAndStop("a3");
                         });
                       },
                       "ncNew"});
    });
    rest("a3", [this] {
      if (Lamp* l = lamp(); l && byUse_) l->LightFun();
    });
  }
};

// The tile panel the lamp shines on, where the tincture goes.
class TincturePlace : public InnerPart {
 public:
  TincturePlace(const platform::ClipClass& cls, platform::ClipFactory& f) : InnerPart(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Tincture, &MyVar::tincture_hitted, "a3", [this] {
                         byUse_ = true;
                         gotoAndPlay("a2");
                       }});
    });
    stretch(2, 25);
    rest("a3", [this] {
      Lamp* l = lamp();
      if (!l || !byUse_) return;
      if (my().LightDone) l->door1Fun();
      else l->LightFun();
    });
  }
};

}  // namespace

void registerLamp(platform::ClipFactory& factory) {
  factory.registerType<LampSpot>("CCCSymbol5_338");
  factory.registerType<Lamp>("CCCSymbol6_342");
  factory.registerType<BatteryCompartment>("Symbol167_345");
  factory.registerType<TincturePlace>("kgkgjk_343");
}

}  // namespace game::f2
