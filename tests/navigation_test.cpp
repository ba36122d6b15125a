/*
 * Drives the game by scripted taps and by direct writes to its state, and checks three things
 * about close-ups: which hotspots react to a click, what leaving one resets, and what a loaded
 * record may reopen. The tests set fields on the timeline, cause a room entry, a leave or a load
 * through the script, and read the outcome from the same timeline. The expect lines inside the
 * scripts confirm where the game stands before the C++ checks rely on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "game/navigation/hotspot_clip.h"
#include "game_fixture.h"

using Navigation = GameFixture;

namespace {

// A missing hotspot and one without the bg_fun click handler both give false, so false alone does
// not tell which it was.
bool wired(game::MainTimeline& ads, int closeUp) {
  game::HotspotClip* spot = ads.nav.hotspot(closeUp);
  return spot && spot->hasHandler(platform::PointerEventType::Click, "bg_fun");
}

}  // namespace

// mv4 opens only with both of its flags; mv29 only once the tape has been picked up.
TEST_F(Navigation, GatedHotspotsAreLiveOnlyWhenTheirFlagsHold) {
  newGame();
  struct Case {
    bool stand, bottle;
    bool live;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                        Case{true, true, true}}) {
    ads().my.StandHitArr.set(3, c.stand);
    ads().my.GulcosebottleHitArr.set(1, c.bottle);
    // Going right and back enters main anew, so the handlers are read as they stand after a room
    // entry with the new flags.
    run("tap Right_btn\ntap Left_btn\nexpect frame main\n");
    EXPECT_EQ(wired(ads(), 4), c.live) << "stand " << c.stand << ", bottle " << c.bottle;
    EXPECT_TRUE(wired(ads(), 3)) << "an ungated neighbour is always live";
  }
  for (int tape : {0, 1}) {
    ads().my.tape1Num = tape;
    session->runtime.run([&] { ads().gotoAndStop("f4"); });
    EXPECT_EQ(wired(ads(), 29), tape == 1) << "tape " << tape;
    // Leaves f4, so the second pass enters it from another frame with the tape picked up.
    run("tap Right_btn\nexpect frame f2\n");
  }
}

// Leaving mv25, mv22 or mv2 half done drops the work, by Down and (mv25, mv22) by continue;
// a solved one keeps its state.
TEST_F(Navigation, LeaveResetsDropHalfDoneWork) {
  struct Case {
    const char* name;
    const char* room;
    int closeUp;
    bool byContinue;
    std::function<void(game::MainTimeline&)> halfDone;
    std::function<void(game::MainTimeline&)> check;
  };
  // Both variants write the same counts and flags and hide the same items; only SlideDone differs,
  // so it alone accounts for a different outcome after leaving.
  auto halfSlides = [](bool done) {
    return [done](game::MainTimeline& a) {
      a.my.SlideDone = done;
      a.my.SlideNewpieceCheckCount = 2;
      a.my.SlideNewpieceHitCount = 2;
      for (int k = 1; k <= 3; ++k) a.my.SlideNewpieceHitArr.set(k, true);
      for (int item : {36, 37, 38}) a.bar.item(item)->visible = false;
    };
  };
  auto slidesReset = [](game::MainTimeline& a) {
    EXPECT_EQ(a.my.SlideNewpieceCheckCount, 0);
    EXPECT_EQ(a.my.SlideNewpieceHitCount, 0);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(a.my.SlideNewpieceHitArr.isFalse(k)) << k;
    for (int item : {36, 37, 38}) EXPECT_TRUE(a.bar.item(item)->visible) << item;
  };
  auto halfPump = [](bool done) {
    return [done](game::MainTimeline& a) {
      a.my.PumpDone = done;
      a.my.PumpCount = 3;
    };
  };
  const std::vector<Case> cases = {
      {"slides by Down", "f4", 25, false, halfSlides(false), slidesReset},
      {"slides by continue", "f4", 25, true, halfSlides(false), slidesReset},
      {"solved slides", "f4", 25, false, halfSlides(true),
       [](game::MainTimeline& a) {
         EXPECT_EQ(a.my.SlideNewpieceCheckCount, 2);
         EXPECT_TRUE(a.my.SlideNewpieceHitArr.isTrue(3));
       }},
      {"pump by Down", "f3", 22, false, halfPump(false), [](game::MainTimeline& a) { EXPECT_EQ(a.my.PumpCount, 0); }},
      {"pump by continue", "f3", 22, true, halfPump(false), [](game::MainTimeline& a) { EXPECT_EQ(a.my.PumpCount, 0); }},
      {"solved pump", "f3", 22, false, halfPump(true), [](game::MainTimeline& a) { EXPECT_EQ(a.my.PumpCount, 3); }},
      {"lent lens by Down", "main", 2, false, [](game::MainTimeline& a) { a.my.zoomlens_hitted = true; },
       [](game::MainTimeline& a) {
         // Clearing the flag is not enough: item 58 must also be first in f.array and visible in
         // the bar.
         EXPECT_FALSE(a.my.zoomlens_hitted);
         EXPECT_EQ(a.f.array.front(), 58);
         EXPECT_TRUE(a.bar.item(58)->visible);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts the app and a new game, so nothing half done carries over from the case
    // before.
    start();
    newGame();
    session->runtime.run([&] { ads().gotoAndStop(c.room); });
    const std::string spot = std::string(game::roomByLabel(c.room)->container) + ".mv" + std::to_string(c.closeUp);
    // Label a2 is the opened close-up. Had the tap missed, a solved case could pass with nothing
    // ever left.
    run("tap " + spot + "\nexpect " + spot + ".label a2\n");
    c.halfDone(ads());
    if (c.byContinue) {
      // Here the half-done state goes through a quit, a restart and a load: the close-up comes
      // back open, yet its work must be gone.
      run("background\nquit\n");
      start();
      toMenu();
      run("tap loadbtn\nexpect frame " + std::string(c.room) + "\nexpect " + spot + ".label a2\n");
    } else {
      run("tap Down_btn\n");
    }
    run("wait 3000\n");
    c.check(ads());
  }
}

// A close-up saved as open in another room than the saved one is not reopened, and the
// navigation keys keep their start values.
TEST_F(Navigation, ACloseUpOfAnotherRoomIsNotReopened) {
  // An ofstream creates no folders; without this the record would silently not be written.
  std::filesystem::create_directories(dataDir);
  // The record contradicts itself: lastFrame 5 is room f1, while cframe is 6 and downPressed
  // claims an open close-up.
  std::ofstream(recordFile()) << R"({"lastFrame": 5, "downPressed": true, "TopCount": 7, "cframe": 6})";
  start();
  toMenu();
  run("tap loadbtn\nexpect frame f1\nexpect MyVar.downPressed false\nexpect MyVar.TopCount 0\n"
      "expect Clip2.mv7.frame 1\nexpect Down_btn.visible false\nexpect Right_btn.visible true\n");
  EXPECT_EQ(ads().my.cframe, 5) << "the frame to return to is the room itself";
  // Puts the return frame to use: Down must lead back to f1, not to the record's frame 6.
  run("tap Clip2.mv7\ntap Down_btn\nexpect frame f1\n");
}
