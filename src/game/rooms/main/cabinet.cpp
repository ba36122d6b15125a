// Close-up 1 of room "main": the first-aid cabinet, its strongbox and the battery inside.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/main/main_room.h"
#include "game/shell/play_context.h"
#include "platform/tween/iris.h"

namespace game::main_room {

namespace {

constexpr int kCloseUp = 1;

// The hotspot: its room look `box` shows the cabinet shut, open, or open with the strongbox open.
class CabinetHotspot : public HotspotClip {
 public:
  CabinetHotspot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { ObjVisFun(); });
    rest(2, [] {});
  }

  void ObjVisFun() override {
    platform::Clip* box = findClip("box");
    if (!box || !my().OpenArr.isTrue(7)) return;  // the look exists on frame 1 only
    if (!my().steelrod_hitted) {
      box->gotoAndStop(2);
      return;
    }
    box->gotoAndStop(3);
    if (my().batteryNum == 1) box->object("battery").visible = false;
  }
};

class CabinetContent : public ContentClip {
 public:
  CabinetContent(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      if (my().OpenArr.isTrue(7)) {
        gotoAndStop("a2");
        return;
      }
      arm("open7door", [this] {
        context().bar.RemFun();
        my().OpenArr.set(7, true);
        gotoAndStop("a2");
      });
    });
    rest("a2", [this] {
      armSlotOrMoveOn({"box1", item::SteelRod, &MyVar::steelrod_hitted, "a4", [this] { turnLatches(); }, "ncNew"});
    });
    // The strongbox opens on 3..9; input stays held until the battery is offered on "a4".
    onFrame(3, [this] { blockInput(); });
    rest("a4", [this] {
      releaseInput();  // also when a record already holds the battery: never leave input locked
      armPickup("battery", {item::Battery, [this] { return my().batteryNum == 1; },
                            [this] {
                              my().batteryNum = 1;
                              my().FrmArr.set(kCloseUp, true);
                            }});
      if (HotspotClip* spot = hotspot()) spot->ObjVisFun();
    });
  }

 private:
  // The rod appears in its slot, turns the first latch, moves over and turns the second. Each
  // latch stays in view, turned open, until the front drops: its socket is never left bare.
  void turnLatches() {
    platform::DisplayObject& rod = object("ncNew");
    rod.alpha = 1;
    platform::iris(context().tweens, rod, platform::Iris::Shape::Circle, platform::IrisDirection::In, 700,
                   platform::ease::quintOut, [this] {
                     after(800, [this] { tweenTo("d1", 700, {.rotation = 180.0}, [this] { turnSecondLatch(); }); });
                   });
  }

  void turnSecondLatch() {
    const platform::DisplayObject& d2 = object("d2");
    tweenTo("ncNew", 300, {.x = d2.x, .y = d2.y});
    tweenTo("d2", 900, {.rotation = 180.0}, [this] {
      tweenTo("ncNew", 500, {.alpha = 0.0}, [this] { gotoAndPlay("a3"); });
    });
  }
};

}  // namespace

void registerCabinet(platform::ClipFactory& factory) {
  factory.registerType<CabinetHotspot>("AAASymbol1_22");
  factory.registerType<CabinetContent>("AAASymbol2_28");
}

}  // namespace game::main_room
