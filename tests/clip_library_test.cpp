/*
 * Holds the clip library read from the assets directory to what the game code expects of it:
 * names, frames, classes and stacking order. The tests start at the class "Ads" and walk down
 * through child layers, so a renamed or missing clip fails here with its name. Expected values
 * come partly from the game's own tables (rooms, dial locks, inventory counts) and partly from
 * lists written out below, which have to be changed together with the assets.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/inventory/inventory_bar.h"
#include "game/rooms/patterns/dial_lock.h"
#include "game/navigation/room_table.h"
#include "platform/display/clip_library.h"

namespace {

// Takes the first child layer of that name, whatever frames it spans, and looks up its class. Null
// means that no child layer has the name or that the library has no such class, so callers assert
// on the result before using it.
const platform::ClipClass* childClass(const platform::ClipLibrary& library, const platform::ClipClass& parent,
                                      const std::string& name) {
  for (const auto& layer : parent.layers)
    if (layer.name == name && layer.kind == platform::LayerDef::Kind::Child) return library.find(layer.className);
  return nullptr;
}

// Unlike childClass, this asks about a single frame: a name that stands only elsewhere in the clip
// does not count.
bool placedOn(const platform::ClipClass& c, const std::string& name, int frame) {
  for (const auto& n : c.namesOn(frame))
    if (n == name) return true;
  return false;
}

}  // namespace

TEST(ClipLibrary, EveryPictureLoadsAndEveryClassExists) {
  platform::ClipLibrary library(QB_ASSETS_DIR);
  // The library checks itself and returns a list. Each entry becomes a failure of its own, so one
  // run shows all the problems.
  const auto problems = library.verify();
  for (const auto& p : problems) ADD_FAILURE() << p;
}

// Every name the code asks for stands in the library on the frames where it is asked for.
TEST(ClipLibrary, HasEveryNameTheGameAsksFor) {
  platform::ClipLibrary library(QB_ASSETS_DIR);
  const platform::ClipClass& ads = library.get("Ads");
  EXPECT_EQ(ads.frames, 10);
  struct Need {
    const char* name;
    int from, to;
  };
  // Both ends of a range count, and a name with a gap gets two rows: rateBtn is needed on 2 to 3
  // and again on 10, but not on the frames between.
  const Need needs[] = {{"popUp", 1, 10},    {"play_btn", 2, 2},  {"loadbtn", 2, 2},   {"rateBtn", 2, 3},
                        {"next_btn", 3, 3},  {"Right_btn", 4, 9}, {"Left_btn", 4, 9},  {"Up_btn", 4, 9},
                        {"Down_btn", 4, 9},  {"pannals", 4, 9},   {"tmt", 4, 9},       {"mute_btn", 4, 9},
                        {"mute_bg", 4, 9},   {"walk_btn", 4, 9},  {"watch_vid", 4, 9}, {"nMc", 4, 9},
                        {"total_txt", 10, 10}, {"again_btn", 10, 10}, {"rateBtn", 10, 10},
                        {"time_txt", 10, 10},  {"best_txt", 10, 10},  {"newBest", 10, 10}};
  for (const auto& need : needs)
    for (int f = need.from; f <= need.to; ++f) EXPECT_TRUE(placedOn(ads, need.name, f)) << need.name << " frame " << f;
  // Follows each room of the game's table from its container on "Ads" to its close-up hotspots.
  // The asserts stop the test at a null class, which the next step would otherwise read through.
  for (const auto& room : game::kRooms) {
    ASSERT_TRUE(placedOn(ads, room.container, room.frame)) << room.container;
    const platform::ClipClass* box = childClass(library, ads, room.container);
    ASSERT_NE(box, nullptr) << room.container;
    for (const game::CloseUp& closeUp : room.closeUps) {
      const platform::ClipClass* spot = childClass(library, *box, closeUp.hotspot);
      ASSERT_NE(spot, nullptr) << room.label << " " << closeUp.hotspot;
      // A hotspot needs a second frame besides its first, so a single-frame clip is refused even
      // when its name is right.
      EXPECT_GE(spot->frames, 2) << closeUp.hotspot;
    }
  }
  const platform::ClipClass* bar = childClass(library, ads, "pannals");
  ASSERT_NE(bar, nullptr);
  for (const char* name : {"content", "mov_up1", "mov_dwn"}) EXPECT_TRUE(placedOn(*bar, name, 1)) << name;
  const platform::ClipClass* strip = childClass(library, *bar, "content");
  ASSERT_NE(strip, nullptr);
  // Slots are numbered from 0 and items from 1: the first slot is nn0 and the last nn(kSlots - 1),
  // while items run from md1 up to and including kItems.
  for (int a = 0; a < game::InventoryBar::kSlots; ++a) EXPECT_TRUE(placedOn(*strip, "nn" + std::to_string(a), 1));
  for (int n = 1; n <= game::InventoryBar::kItems; ++n) {
    const platform::ClipClass* item = childClass(library, *strip, "md" + std::to_string(n));
    ASSERT_NE(item, nullptr) << "md" << n;
    EXPECT_EQ(item->frames, 2);
    EXPECT_TRUE(placedOn(*item, "bb", 1) && placedOn(*item, "bb", 2)) << "md" << n;
  }
  // These three items also carry a text field, one level further down, inside their txt clip.
  for (int n : {10, 34, 53}) {
    const platform::ClipClass* item = childClass(library, *strip, "md" + std::to_string(n));
    const platform::ClipClass* txt = childClass(library, *item, "txt");
    ASSERT_NE(txt, nullptr) << "md" << n;
    EXPECT_TRUE(placedOn(*txt, "stext", 1));
  }
  const platform::ClipClass* panel = childClass(library, ads, "mute_bg");
  ASSERT_NE(panel, nullptr);
  for (const char* name : {"bg_snd", "e_snd", "cls", "rateBtn"}) EXPECT_TRUE(placedOn(*panel, name, 1)) << name;
  EXPECT_TRUE(placedOn(*childClass(library, ads, "tmt"), "timer_txt", 1));
}

// The examination panel: one page class per frame 2..15, the close button on every frame, and
// a place under the clock, sound button and bar so those stay usable over an open page.
TEST(ClipLibrary, PanelHoldsEveryPageUnderTheBar) {
  platform::ClipLibrary library(QB_ASSETS_DIR);
  const platform::ClipClass& ads = library.get("Ads");
  for (int f = 4; f <= 9; ++f) EXPECT_TRUE(placedOn(ads, "panel", f)) << f;
  // A layer's place in the list serves as its depth, a later one lying in front. With several
  // layers of one name the first counts, and -1 stands for a name that is not there.
  auto depthOf = [&](const std::string& name) {
    for (size_t i = 0; i < ads.layers.size(); ++i)
      if (ads.layers[i].name == name) return static_cast<int>(i);
    return -1;
  };
  for (const char* above : {"tmt", "walk_btn", "mute_btn", "pannals"}) EXPECT_LT(depthOf("panel"), depthOf(above)) << above;
  for (const char* below : {"Clip1", "Clip6", "Left_btn", "Right_btn", "Down_btn"}) EXPECT_GT(depthOf("panel"), depthOf(below)) << below;

  const platform::ClipClass* panel = childClass(library, ads, "panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->frames, 15);
  // In frame order starting at frame 2, so frame p expects pages[p - 2]: frame 2 takes the first
  // entry and frame 15 the fourteenth, the last. Reordering the panel's pages means reordering
  // this list.
  const char* pages[] = {"FFFSymbol1copy_71",  "FFFSymbol3copy_75",   "FFFSymbol4copy_78",   "FFFSymbol5copy_80",
                         "FFFSymbol7copy_85",  "hiFFFSymbol9copy_88", "FFFSymbol10copy_96",  "FFFSymbol12copy_99",
                         "FFFSymbol13copy_102", "Symbol39copy_108",   "Symbol117copy_111",   "FFFSymbol16copy_119",
                         "FFFSymbol17copy_123", "FFFSymbol18copy_125"};
  EXPECT_FALSE(placedOn(*panel, "page", 1));
  for (int f = 1; f <= 15; ++f) EXPECT_TRUE(placedOn(*panel, "btn", f)) << f;
  for (int p = 2; p <= 15; ++p) {
    // The layers named "page" differ in class from frame to frame, so childClass, which stops at
    // the first, cannot tell them apart. The frame picks the layer here, and a frame without a
    // page leaves the text empty and fails the comparison.
    std::string placed;
    for (const auto& layer : panel->layers)
      if (layer.name == "page" && layer.onFrame(p)) placed = layer.className;
    EXPECT_EQ(placed, pages[p - 2]) << "page " << p;
  }
}

// Every dial lock can reach its setting: each dial has at least as many frames as its target,
// and no two frames of a dial look the same (each shows its own symbol).
TEST(ClipLibrary, EveryDialReachesItsTargetAndShowsADifferentSymbolOnEachFrame) {
  platform::ClipLibrary library(QB_ASSETS_DIR);
  int locksDrawn = 0;
  for (const auto& lock : game::dialLocks()) {
    const platform::ClipClass* content = library.find(lock.contentClass);
    if (!content) continue;  // a room still to be built
    ++locksDrawn;
    // Dials are named from 1 while targets are stored from 0, so dial 1 is checked against
    // targets[0].
    for (size_t k = 1; k <= lock.targets.size(); ++k) {
      const std::string dial = game::dialName(static_cast<int>(k));
      SCOPED_TRACE(std::string(lock.contentClass) + "." + dial);
      ASSERT_TRUE(placedOn(*content, dial, 2));
      const platform::ClipClass* face = childClass(library, *content, dial);
      ASSERT_NE(face, nullptr);
      // A target is a frame number of the dial: a target of 5 needs at least five frames, or the
      // lock could never be opened.
      EXPECT_GE(face->frames, lock.targets[k - 1]);
      std::set<std::string> looks;
      for (int f = 1; f <= face->frames; ++f) {
        std::string look;
        // Layers spanning the whole dial look the same on every frame and are left out; what
        // remains is the frame's own symbol. On a six-frame dial a backing on 1 to 6 is skipped,
        // while a layer on frame 3 alone counts for frame 3 only.
        for (const auto& layer : face->layers)
          if (layer.onFrame(f) && !(layer.from == 1 && layer.to >= face->frames))
            look += layer.picture + "|" + layer.value + "|" + layer.className + ";";
        EXPECT_FALSE(look.empty()) << "frame " << f << " adds nothing of its own";
        // The set refuses a look it already holds, so the failure names the later of two equal
        // frames.
        EXPECT_TRUE(looks.insert(look).second) << "frame " << f << " looks like an earlier one";
      }
    }
  }
  // Locks whose class is not in the library are skipped above, so without this count the test
  // would pass with no dial checked at all.
  EXPECT_GE(locksDrawn, 2);
}
