/*
 * Plays through carried items that stand for several uses or pieces: they return to the bar,
 * change their look, show a count, or leave once used up. The tests call game functions inside
 * session->runtime.run, let animations pass with script waits, and check clip properties or the
 * progress fields in ads().my. A use follows a fixed order: a tap highlights the item, the hit is
 * recorded, coomonremo() takes out the highlighted item, and the item's own function decides from
 * the recorded hits whether it comes back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>

#include "game_fixture.h"

using MultiPieceTest = GameFixture;

namespace {
// Membership in the array is what counts as carried: a withdrawn item's clip still exists, parked
// at x 1500, so finding the clip proves nothing.
bool carried(game::MainTimeline& ads, int item) {
  return std::find(ads.f.array.begin(), ads.f.array.end(), item) != ads.f.array.end();
}
}  // namespace

// The hammer's three targets in the order 27, 11, 35: back after the first two, gone after the third.
TEST_F(MultiPieceTest, MultiUseItemComesBackUntilItsLastUse) {
  newGame();
  auto& m = ads().my;
  auto& bar = ads().bar;
  session->runtime.run([&] { bar.subtakeInv(18); });
  run("wait 900\n");
  for (int use : {3, 1, 2}) {
    run("tap pannals.content.md18\n");
    session->runtime.run([&] {
      m.HammerHitArr.set(use, true);
      bar.coomonremo();
      ads().pieces.Hammer_Fun();
    });
    // Lets the returning item's spin end; until then input is locked, and the next round's tap
    // needs it.
    run("wait 900\n");
    const bool last = use == 2;
    EXPECT_EQ(carried(ads(), 18), !last) << "after use " << use;
    EXPECT_TRUE(ads().inputEnabled());
  }
  // No use recorded: nothing to hand back.
  session->runtime.run([&] { ads().pieces.Knife_Fun(); });
  EXPECT_FALSE(carried(ads(), 21));
}

// The stand's look in the bar counts its two uses away from the ward, in either order, and a
// continued game shows the same look.
TEST_F(MultiPieceTest, StandLookCountsItsUsesAwayFromTheWard) {
  newGame();
  auto& m = ads().my;
  session->runtime.run([&] { ads().bar.subtakeInv(3); });
  run("wait 900\nexpect pannals.content.md3.bb.frame 1\n");
  // The look is one more than the number of uses recorded, whichever came first: use 2 alone gives
  // look 2, and adding use 1 gives look 3.
  for (auto [use, look] : {std::pair{2, 2}, std::pair{1, 3}}) {
    run("tap pannals.content.md3\n");
    // Copied in by name: clang before 16 cannot capture a structured binding.
    session->runtime.run([&, use = use] {
      m.StandHitArr.set(use, true);
      ads().bar.coomonremo();
      ads().pieces.Stand_Fun();
    });
    run("wait 900\nexpect pannals.content.md3.bb.frame " + std::to_string(look) + "\n");
  }
  std::filesystem::create_directories(dataDir);
  // Only index 2 of StandHitArr is true here, so one use is recorded and the continued game must
  // show look 2, as after the first round above.
  std::ofstream(recordFile()) << R"({"lastFrame": 4, "array": [3], "stand1Num": 1, "StandHitArr": ["", "false", "true", "false"]})";
  start();
  toMenu();
  run("tap loadbtn\nexpect frame main\nexpect pannals.content.md3.bb.frame 2\n");
}

TEST_F(MultiPieceTest, SecondPieceWhileScrolledScrollsBackThenHighlightsAndCounts) {
  newGame();
  auto& bar = ads().bar;
  auto& pieces = ads().pieces;
  session->runtime.run([&] { pieces.pickUpPiece(game::Counted::Tube); });
  run("wait 900\nexpect pannals.content.md10.txt.stext.text 1\n");
  // Filling the array directly carries eight more items without eight takes and their waits.
  for (int item = 1; item <= 8; ++item) ads().f.array.push_back(item);
  session->runtime.run([&] { bar.funloop(); });
  run("tap pannals.mov_up1\nwait 2100\nexpect pannals.content.x -342\n");
  session->runtime.run([&] { pieces.pickUpPiece(game::Counted::Tube); });
  EXPECT_FALSE(ads().inputEnabled());
  // The scroll back takes 2000 ms. At 1990 the old count and look still show; at 2010 the strip is
  // at 0, the count reads 2 and input is free again.
  run("wait 1990\nexpect pannals.content.md10.bb.frame 1\nexpect pannals.content.md10.txt.stext.text 1\n");
  run("wait 20\nexpect pannals.content.x 0\nexpect pannals.content.md10.bb.frame 2\n"
      "expect pannals.content.md10.txt.stext.text 2\n");
  EXPECT_TRUE(ads().inputEnabled());
  // The highlight lasts about a second from the strip's arrival: still on at 2990 ms after the
  // pickup, off at 3010.
  run("wait 980\nexpect pannals.content.md10.bb.frame 2\nwait 20\nexpect pannals.content.md10.bb.frame 1\n");
  EXPECT_EQ(ads().my.TubeCount, 2);
}

TEST_F(MultiPieceTest, PlacingPiecesCountsDownAndTheLastWithdrawsWithoutACount) {
  newGame();
  auto& m = ads().my;
  auto& pieces = ads().pieces;
  for (int piece = 0; piece < 2; ++piece) {
    session->runtime.run([&] { pieces.pickUpPiece(game::Counted::Lens); });
    run("wait 900\n");
  }
  run("expect pannals.content.md53.txt.stext.text 2\n");
  int position = 0;
  session->runtime.run([&] { position = pieces.placePiece(game::Counted::Lens); });
  // Positions count from 1 and match the LensHitArr entries that get set; 0 is left to mean that
  // nothing was placed.
  EXPECT_EQ(position, 1);
  run("expect pannals.content.md53.txt.stext.text 1\n");
  session->runtime.run([&] { position = pieces.placePiece(game::Counted::Lens); });
  EXPECT_EQ(position, 2);
  EXPECT_EQ(m.LensCount, 0);
  EXPECT_TRUE(m.LensHitArr.isTrue(1) && m.LensHitArr.isTrue(2));
  EXPECT_FALSE(carried(ads(), 53));
  // The text stays at 1 although LensCount is 0, because the last piece removes the item instead
  // of showing a zero.
  run("expect pannals.content.md53.x 1500\nexpect pannals.content.md53.txt.stext.text 1\n");
  // Nothing left to place: nothing happens.
  session->runtime.run([&] { position = pieces.placePiece(game::Counted::Lens); });
  EXPECT_EQ(position, 0);
  EXPECT_EQ(m.LensHitCount, 2);
}

TEST_F(MultiPieceTest, WithdrawingRemovesWithoutSoundLockOrSave) {
  newGame();
  auto& bar = ads().bar;
  for (int item : {36, 37, 38, 7}) {
    session->runtime.run([&] { bar.subtakeInv(item); });
    run("wait 900\n");
  }
  // last_write_time throws when the file is missing, so the record must already exist here; an
  // unchanged time afterwards shows that withdrawing wrote nothing.
  const auto before = std::filesystem::last_write_time(recordFile());
  session->runtime.run([&] { ads().pieces.SlideNewPiecesTakeFun(); });
  EXPECT_EQ(ads().f.array, (std::vector<int>{7}));
  EXPECT_TRUE(ads().inputEnabled());
  EXPECT_EQ(std::filesystem::last_write_time(recordFile()), before);
  run("expect pannals.content.md7.x 97.5\nexpect pannals.content.md36.x 1500\n");
}

// The prepared slides must be offered 36, 37, 38; anything else starts the attempt again.
TEST_F(MultiPieceTest, SlideOrderRestartsWhenBrokenOrComplete) {
  newGame();
  auto& m = ads().my;
  auto& pieces = ads().pieces;
  struct Offer {
    int slide;
    bool accepted;
  };
  // A wrong slide only resets the attempt and does not count as its first: after 36 then 38, the
  // count is 0 and 36 must be offered again.
  const std::vector<Offer> offers = {{37, false}, {36, true}, {38, false}, {36, true}, {37, true}, {38, true}};
  for (const Offer& o : offers) {
    m.SlideNewpieceCount = o.slide;
    m.SlideNewpieceCheckCount += 1;
    // Compared before SlidesAddFun(), which puts the count back to 0 on a wrong slide and so loses
    // the position being checked.
    const bool expected = m.SlideNewpieceCount == m.SlideNewpieceCheckArr.at(m.SlideNewpieceCheckCount);
    EXPECT_EQ(expected, o.accepted) << o.slide;
    session->runtime.run([&] { pieces.SlidesAddFun(); });
    if (!o.accepted) {
      EXPECT_EQ(m.SlideNewpieceCheckCount, 0) << o.slide;
    }
  }
  // The third correct slide completes the attempt, which resets for a later one.
  EXPECT_EQ(m.SlideNewpieceCheckCount, 0);
  EXPECT_EQ(m.SlideNewpieceClueCount, 0);
}
