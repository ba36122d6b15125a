// Close-up 2 of room "main": the X-ray viewer. The zoom lens, once in its cradle, is carried
// over the film; a tap zooms the film about that point, and a tap with the lens's centre on the
// patient number reveals the X-ray clue.
#include "game/rooms/main/main_room.h"
#include "game/rooms/patterns/content_clip.h"
#include "game/shell/play_context.h"

namespace game::main_room {

namespace {

using platform::PointerEvent;
using platform::PointerEventType;

constexpr platform::Millis kZoomMs = 500;
constexpr double kRestX = -6, kRestY = 0;

class XrayViewer : public ContentClip {
 public:
  XrayViewer(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      armSlotOrMoveOn({"box1", item::ZoomLens, &MyVar::zoomlens_hitted, "a2",
                       [this] { fadeIn("ncNew", 400, [this] { settleOn("a2"); }); }, "ncNew"});
    });
    rest("a2", [this] {
      lenspres = false;
      pres = false;
      zoomAmount = 1.5;
      // The clue spot is drawn on the film; it lies over it and must never catch a tap.
      platform::DisplayObject& spot = object("hit1");
      spot.mouseEnabled = false;
      spot.mouseChildren = false;
      if (my().XrayDone) return;
      lenspres = true;
      arm("lens", [this] { takeLens(); });
    });
  }

  bool lenspres = false;  // the lens has been made clickable in this opening
  bool pres = false;      // the film is zoomed in
  double zoomAmount = 1.5;

 private:
  // From now on the lens goes wherever the pointer goes, and a tap on the film zooms it.
  void takeLens() {
    disarm("lens");
    platform::DisplayObject& lens = object("lens");
    lens.mouseEnabled = false;
    lens.mouseChildren = false;
    on(PointerEventType::Move, "lens_follow", [this](PointerEvent& e) { follow(e.stagePoint); });
    // A touch may press where no move went before: the lens must be there when the film zooms.
    on(PointerEventType::Down, "lens_follow", [this](PointerEvent& e) { follow(e.stagePoint); });
    platform::DisplayObject& film = object("bg");
    film.on(PointerEventType::Click, "zoom", [this](PointerEvent& e) { zoom(e.stagePoint); });
    film.buttonMode = true;
  }

  void follow(platform::Point stagePoint) {
    platform::DisplayObject& lens = object("lens");
    const platform::Point p = globalToLocal(stagePoint);
    lens.x = p.x;
    lens.y = p.y;
  }

  void zoom(platform::Point stagePoint) {
    platform::DisplayObject& film = object("bg");
    platform::DisplayObject& lens = object("lens");
    context().tweens.cancelAllOf(film);  // a tap during a zoom turns it round
    if (pres) {
      pres = false;
      tweenTo("bg", kZoomMs, {.x = kRestX, .y = kRestY, .scaleX = 1.0, .scaleY = 1.0}, [this] { zoomEnded(); });
      return;
    }
    const platform::Point p = film.globalToLocal(stagePoint);
    const int mx = static_cast<int>(p.x), my_ = static_cast<int>(p.y);
    pres = true;
    // Measured from the rest position, so the tapped point of the film stays where it was.
    tweenTo("bg", kZoomMs,
            {.x = kRestX - mx * zoomAmount,
             .y = kRestY - my_ * zoomAmount,
             .scaleX = 1 + zoomAmount,
             .scaleY = 1 + zoomAmount},
            [this] { zoomEnded(); });
    platform::DisplayObject& spot = object("hit1");
    const platform::DisplayObject& centre = object("lens.dd");
    if (spot.visible && centre.boundsIn(this).intersects(spot.boundsIn(this))) {
      spot.visible = false;
      my().XrayClue2 = true;
    }
    lens.visible = false;
  }

  void zoomEnded() { object("lens").visible = !pres; }
};

}  // namespace

void registerXrayViewer(platform::ClipFactory& factory) { factory.registerType<XrayViewer>("AAASymbol14copy_46"); }

void handBackZoomLens(PlayContext& play) {
  if (!play.my.XrayDone) play.pieces.Zoomlens_Fun();
}

}  // namespace game::main_room
