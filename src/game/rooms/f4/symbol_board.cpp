// Close-up 29: the board cabinet, a sliding-tile puzzle of hearts, lungs and kidneys. Laid
// out as the lamp in room "f2" shows it, it opens the shelf with the three acids.
#include <array>
#include <vector>

#include "game/navigation/hotspot_clip.h"
#include "game/rooms/f4/f4_room.h"
#include "game/shell/play_context.h"

namespace game::f4 {

namespace {

constexpr int kCells = 9, kEmpty = 4, kAcids = 3, kSymbolCloseUp = 13, kCloseUp = 29;
constexpr platform::Millis kSlideMs = 400, kOpenDelayMs = 300;
constexpr int kOpenFirst = 3, kOpenRelease = 9;

// Index 1..9, as the board's cells. frmArr's 5 lies past a cell's last frame and so shows
// the empty cell.
constexpr std::array<int, kCells + 1> frmArr = {0, 3, 2, 3, 2, 5, 3, 1, 2, 1};
const std::array<std::vector<int>, kCells + 1> nextArr = {{
    {}, {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7, 8}, {2, 4, 6, 8}, {3, 5, 8, 9}, {4, 8}, {4, 5, 6, 7, 9}, {6, 8},
}};
// A cell counts when its frame is its entry in any of the three.
constexpr std::array<int, kCells + 1> framegoArr1 = {0, 1, 4, 1, 2, 2, 2, 3, 3, 3};
constexpr std::array<int, kCells + 1> framegoArr2 = {0, 1, 1, 4, 2, 2, 2, 3, 3, 3};
constexpr std::array<int, kCells + 1> framegoArr3 = {0, 4, 1, 1, 2, 2, 2, 3, 3, 3};
constexpr platform::GlowFilter kMovingGlow = {0xFFFF00, 1.0, 12.0};

std::string cell(int n) {
  std::string name = "m";  // appended, not "m" + …: GCC 12 warns falsely on that form here
  return name += std::to_string(n);
}
std::string acid(int n) { return "acid" + std::to_string(n); }

// The hotspot: the cabinet stays shut until the tape is gone, then shows the board, and once
// solved the acids still on the shelf. The room look is set only when frame 1 shows.
class SymbolBoardSpot : public HotspotClip {
 public:
  SymbolBoardSpot(const platform::ClipClass& cls, platform::ClipFactory& f) : HotspotClip(cls, f) {
    rest(1, [this] {
      const MyVar& m = my();
      if (m.tape1Num != 1) return;
      platform::Clip& box = clip("box");
      box.gotoAndStop(m.SymbolDone ? 3 : 2);
      if (!m.SymbolDone) return;
      for (int n = 1; n <= kAcids; ++n) box.object(acid(n)).visible = !m.AcidTakeArr.isTrue(n);
    });
    rest(2, [] {});
  }
};

class SymbolBoard : public ContentClip {
 public:
  SymbolBoard(const platform::ClipClass& cls, platform::ClipFactory& f) : ContentClip(cls, f) {
    rest(1, [this] {
      if (my().SymbolDone) {
        gotoAndStop("a4");
        return;
      }
      arm("door1", [this] {
        context().bar.RemFun();
        disarm("door1");
        gotoAndStop("a2");
      });
    });
    rest("a2", [this] {
      if (my().SymbolDone) {
        gotoAndStop("a4");
        return;
      }
      FunStart();
    });
    stretch(kOpenFirst, kOpenRelease);
    rest("a4", [this] { AcidFun(); });
  }

 private:
  struct Home {
    double x = 0, y = 0;
  };

  void FunStart() {
    for (int n = 1; n <= kCells; ++n) {
      platform::Clip& c = clip(cell(n));
      c.gotoAndStop(frmArr[n]);
      home_[n] = {c.x, c.y};
      arm(cell(n), [this, n] { cellTapped(n); });
    }
    correctCount = 0;
  }

  // The tapped tile slides into the empty neighbour while the empty cell slides back.
  void cellTapped(int n) {
    if (clip(cell(n)).currentFrame() == kEmpty) return;
    int empty = 0;
    for (int k : nextArr[n])
      if (clip(cell(k)).currentFrame() == kEmpty) empty = k;
    if (empty == 0) return;
    platform::Clip& tile = clip(cell(n));
    tile.glow = kMovingGlow;
    blockInput();
    moving_ = n;
    emptied_ = empty;
    tileFrame_ = tile.currentFrame();
    depth_ = childIndex(&tile);
    raiseToTop(&tile);  // the tile slides over the empty cell, not under it
    tweenTo(cell(n), kSlideMs, {.x = home_[empty].x, .y = home_[empty].y}, [this] { slideDone(); });
    tweenTo(cell(empty), kSlideMs, {.x = home_[n].x, .y = home_[n].y}, [this] { slideDone(); });
  }

  // Both tweens report; the move is complete only with the second.
  void slideDone() {
    releaseInput();
    if (++correctCount < 2) return;
    platform::Clip& tile = clip(cell(moving_));
    platform::Clip& gap = clip(cell(emptied_));
    tile.glow.reset();
    setChildIndex(&tile, depth_);  // back under the board's brass links
    tile.x = home_[moving_].x;
    tile.y = home_[moving_].y;
    gap.x = home_[emptied_].x;
    gap.y = home_[emptied_].y;
    tile.gotoAndStop(kEmpty);
    gap.gotoAndStop(tileFrame_);
    correctCount = 0;
    checkFun();
  }

  void checkFun() {
    int counted = 0;
    for (int n = 1; n <= kCells; ++n) {
      const int f = clip(cell(n)).currentFrame();
      if (f == framegoArr1[n] || f == framegoArr2[n] || f == framegoArr3[n]) ++counted;
    }
    if (counted == kCells && my().SymbolClue) solved();
  }

  void solved() {
    blockInput();
    my().SymbolDone = true;
    my().FrmArr.set(kSymbolCloseUp, true);
    for (int n = 1; n <= kCells; ++n) disarm(cell(n));
    after(kOpenDelayMs, [this] { gotoAndPlay("a3"); });
  }

  void AcidFun() {
    for (int n = 1; n <= kAcids; ++n) {
      platform::DisplayObject& bottle = object(acid(n));
      if (my().AcidTakeArr.isTrue(n)) {
        bottle.visible = false;
        continue;
      }
      if (!bottle.visible) continue;
      armPickup(acid(n), {my().AcidArr.at(n), [this, n] { return my().AcidTakeArr.isTrue(n); }, [this, n] {
                            my().AcidTakeArr.set(n, true);
                            if (++my().AcidTakeCount == kAcids) my().FrmArr.set(kCloseUp, true);
                          }});
    }
  }

  int correctCount = 0;
  std::array<Home, kCells + 1> home_{};
  int moving_ = 0, emptied_ = 0, tileFrame_ = 0, depth_ = 0;
};

}  // namespace

bool boardCabinetOpens(const MyVar& m) { return m.tape1Num == 1; }

void registerSymbolBoard(platform::ClipFactory& factory) {
  factory.registerType<SymbolBoardSpot>("DDDSymbol1_407");
  factory.registerType<SymbolBoard>("DDDSymbol2copy_415");
}

}  // namespace game::f4
