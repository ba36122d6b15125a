#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "game/inventory/inventory_bar.h"
#include "game/inventory/items.h"
#include "game/inventory/multi_piece.h"
#include "game_fixture.h"
#include "platform/runtime.h"

namespace item = game::item;  // the items by name, as the content names them
using Flags = std::function<void(game::MyVar&)>;

// A close-up built from a record's flags alone: `script` checks the room look, opens the
// close-up and checks the stage it lands on.
struct Restore {
  const char* name;  // the test's name: letters and digits only
  Flags flags;
  const char* script;
};
inline void PrintTo(const Restore& restore, std::ostream* out) { *out << restore.name; }
inline std::string restoreName(const ::testing::TestParamInfo<Restore>& info) { return info.param.name; }

// One item use of a slot, for RoomFixture::expectSlotTakesOnlyItsItem.
struct SlotUse {
  const char* what;
  Flags flags;
  const char* open;  // the hotspot to open first, "" for a slot in the room view
  const char* slot;
  int right, wrong;
  std::function<bool(const game::MyVar&)> used;
  const char* after;  // expected once the reaction has run
};

// A new game with items put straight into the bar, as the room that gives them would have.
class BarFixture : public GameFixture {
 protected:
  // A take has settled once its item has spun into the bar; the spin ends on a frame tick.
  static constexpr platform::Millis kSettledTakeMs =
      game::InventoryBar::kSpinMs + 5 * platform::Runtime::kFrameInterval;
  static std::string settle() { return "wait " + std::to_string(kSettledTakeMs) + "\n"; }

  void give(int item) {
    session->runtime.run([&] { ads().bar.subtakeInv(item); });
    run(settle());
  }
  void give(std::initializer_list<int> items) {
    for (int item : items) give(item);
  }
  // How often the bar holds the item: 0 or 1, anything more is a fault.
  int carried(int item) { return static_cast<int>(std::count(ads().f.array.begin(), ads().f.array.end(), item)); }
  static std::string md(int item) { return "pannals.content.md" + std::to_string(item); }
  // Selects item N in the bar, or lets it go when it is selected.
  void select(int item) { run("tap " + md(item) + "\n"); }
};

// A new game played in one room, with what other rooms give put straight into the bar.
class RoomFixture : public BarFixture {
 protected:
  // A new game standing in this room with `flags` recorded and the room built from them.
  virtual void enterWith(const Flags& flags) = 0;

  // Picks up one more piece of a counted item (tubes, lenses), as a room's pickup would.
  void givePiece(game::Counted kind) {
    session->runtime.run([&] { ads().pieces.pickUpPiece(kind); });
    run(settle());
  }
  static std::string taps(const std::string& path, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += "tap " + path + "\n";
    return script;
  }
  // Leaves by an arrow and comes back by the other, so that every clip is built again from
  // the flags: out by Left where it shows, else by Right. Not for "f4", whose way back is a door.
  void reenter() {
    const std::string room = ads().currentLabel();
    const bool leftShows = ads().object("Left_btn").visible;
    run(leftShows ? "tap Left_btn\ntap Right_btn\n" : "tap Right_btn\ntap Left_btn\n");
    run("expect frame " + room + "\n");
  }
  // Jumps straight into `room` of a new game, as its door or arrow would lead there.
  void newGameIn(const std::string& room, const Flags& flags) {
    start();
    newGame();
    session->runtime.run([&] {
      if (flags) flags(ads().my);
      ads().gotoAndStop(room);
    });
  }
  // A wrong item or none changes nothing and keeps the selection; the right one records the
  // use, takes the item from the bar and moves the stage on, leaving input free.
  void expectSlotTakesOnlyItsItem(const SlotUse& use) {
    SCOPED_TRACE(use.what);
    start();
    enterWith(use.flags);
    give({use.right, use.wrong});
    if (*use.open) run(std::string("tap ") + use.open + "\n");
    const std::string slot = std::string("tap ") + use.slot + "\n";
    run(slot);  // nothing selected
    select(use.wrong);
    run(slot + "expect " + md(use.wrong) + ".frame 2\n");
    EXPECT_FALSE(use.used(my()));
    EXPECT_EQ(carried(use.right), 1);
    select(use.right);
    run(slot);
    EXPECT_TRUE(use.used(my()));
    EXPECT_EQ(carried(use.right), 0);
    EXPECT_EQ(carried(use.wrong), 1);
    run("wait 2000\n" + std::string(use.after));
    EXPECT_TRUE(ads().inputEnabled());
  }
  // The close-up comes back at the stage its flags call for, and input is free there.
  void expectRestored(const Restore& restore) {
    enterWith(restore.flags);
    run(restore.script);
    EXPECT_TRUE(ads().inputEnabled());
  }
  game::MyVar& my() { return ads().my; }
};
