#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime.h"

namespace {

namespace fs = std::filesystem;

// A class that holds each frame for three ticks plays at a third of the pace, from whichever
// frame it is sent to, and still stops where its script says.
TEST(ClipPlayback, TicksPerFrameHoldsEachFrame) {
  const fs::path root = fs::temp_directory_path() / ("qb-playback-" + std::to_string(::getpid()));
  fs::create_directories(root / "clips");
  fs::create_directories(root / "pictures");
  std::ofstream(root / "clips" / "test.json") << R"({
    "Root": { "frames": 1, "layers": [ { "child": "slow", "class": "Slow" } ] },
    "Slow": { "frames": 6, "ticksPerFrame": 3, "layers": [] }
  })";
  platform::Runtime runtime(root.string());
  runtime.stage().setRoot(runtime.factory().create("Root"));
  platform::Clip& slow = runtime.stage().root().clip("slow");
  slow.addFrameScript(5, [&slow] { slow.stop(); });
  slow.gotoAndPlay(2);
  const platform::Millis tick = platform::Runtime::kFrameInterval;
  runtime.advanceBy(2 * tick);
  EXPECT_EQ(slow.currentFrame(), 2);
  runtime.advanceBy(tick);
  EXPECT_EQ(slow.currentFrame(), 3);
  runtime.advanceBy(6 * tick);
  EXPECT_EQ(slow.currentFrame(), 5);
  EXPECT_FALSE(slow.isPlaying());
  fs::remove_all(root);
}

}  // namespace
