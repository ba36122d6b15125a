// Close-up 22: the pressure unit. Once the pump is fitted, each stroke (open the window's
// cover, work the pump) shows one of three gauge pictures for a moment; the third stroke
// has shown the whole clue and the cycle starts again.
#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f3/f3_room.h"
#include "game/shell/play_context.h"

namespace game::f3 {

namespace {

constexpr int kStrokes = 3;
constexpr platform::Millis kPictureMs = 1500;
const char* const kStrokeStage[] = {"", "a4", "a5", "a6"};

class PressureUnitSpot : public HotspotClip {
 public:
  PressureUnitSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] { object("box").visible = my().pump1_hitted; });
    rest(2, [] {});
  }
};

class PressureUnit : public ContentClip {
 public:
  PressureUnit(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] { armSlotOrMoveOn({"box1", item::Pump2, &MyVar::pump1_hitted, "a2", [this] { settleOn("a2"); }}); });
    rest("a2", [this] {
      releaseInput();
      arm("door1", [this] {
        context().bar.RemFun();
        disarm("door1");
        gotoAndStop("a3");
      });
    });
    rest("a3", [this] { arm("door2", [this] { stroke(); }); });
    for (const char* stage : {"a4", "a5"}) rest(stage, [this] { after(kPictureMs, [this] { gotoAndStop("a2"); }); });
    rest("a6", [this] {
      my().PumpClue = true;
      my().PumpCount = 0;
      after(kPictureMs, [this] { gotoAndStop("a2"); });
    });
  }

 private:
  void stroke() {
    context().bar.RemFun();
    const int count = ++my().PumpCount;
    disarm("door2");
    if (count < 1 || count > kStrokes) return;  // a damaged record: Down starts the cycle again
    blockInput();
    gotoAndStop(kStrokeStage[count]);
  }
};

}  // namespace

void dropPumpStrokes(PlayContext& play) {
  if (!play.my.PumpDone) play.my.PumpCount = 0;
}

void registerPressureUnit(platform::ClipFactory& factory) {
  factory.registerType<PressureUnitSpot>("Symbol7copy2_380");
  factory.registerType<PressureUnit>("Symbol8copy4_382");
}

}  // namespace game::f3
