// The low bay under the board cabinet, worked from the room view: the trolley rolled in
// presses its floor plate and the tape drops from the chute; taking the tape frees the
// cabinet (mv29).
#include "game/rooms/f4/f4_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game::f4 {

namespace {

constexpr int kRoom = 5;
constexpr platform::Millis kCabinetLiveMs = 800;

class TapeBay : public ContentClip {
 public:
  TapeBay(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::Wheeler, &MyVar::wheeler1_hitted, "a3", [this] {
                         rolledIn_ = true;
                         gotoAndPlay("a2");
                       }});
    });
    onFrame(2, [this] { blockInput(); });  // held until the tape is offered
    rest("a3", [this] { offerTape(); });
  }

 private:
  void offerTape() {
    if (my().tape1Num == 1) {
      object("tape1").visible = false;
      if (rolledIn_) releaseInput();
      return;
    }
    releaseInput();
    armPickup("tape1", {item::Tape, [this] { return my().tape1Num == 1; }, [this] { my().tape1Num = 1; },
                        [this] {
                          blockInput();
                          context().bar.subtakeInv(item::Tape);
                          // The delay dies with this clip: once the room is left there is
                          // nothing to make live, and the room on screen is not ours.
                          after(kCabinetLiveMs, [this] { cabinetLive(); });
                        }});
  }

  // Input stays held until both the delay and the tape's spin into the bar have run; the
  // spin, when still going, releases it at its end.
  void cabinetLive() {
    if (!context().bar.takeInProgress()) releaseInput();
    context().Bg_Fun(kRoom);
  }

  bool rolledIn_ = false;  // the trolley went in while this clip stood, so input is held
};

}  // namespace

void registerTapeBay(platform::ClipFactory& factory) { factory.registerType<TapeBay>("fkgjkgjk_409"); }

}  // namespace game::f4
