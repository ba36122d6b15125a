#include "game/shell/main_timeline.h"
#include "game_fixture.h"

namespace {

using PlayContextTest = GameFixture;

// Content walks between room views through its context; any other frame of the main
// timeline (a screen, the end page, a mistyped label) is a content fault and leaves the
// room as it was.
TEST_F(PlayContextTest, ContentWalksToRoomViewsOnly) {
  newGame();
  game::PlayContext& context = game::playContextOf(ads());
  session->runtime.run([&] { context.goToRoom("f4"); });
  run("expect frame f4\n");
  for (const char* notARoom : {"finalpages", "playpage", "F4", ""})
    EXPECT_THROW(session->runtime.run([&] { context.goToRoom(notARoom); }), platform::ContentError) << notARoom;
  run("expect frame f4\n");
}

}  // namespace
