#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/upcoming_pictures.h"
#include "platform/runtime.h"

namespace {

namespace fs = std::filesystem;

const char* const kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";

// A clip library of its own in a temporary folder, and the names of what is upcoming.
class UpcomingPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("qb-upcoming-" + std::to_string(::getpid()));
    fs::create_directories(root / "clips");
    fs::create_directories(root / "pictures");
  }
  void TearDown() override { fs::remove_all(root); }
  void picture(const std::string& name, const std::string& svg = kSquare) {
    std::ofstream(root / "pictures" / (name + ".svg")) << svg;
  }
  void clips(const std::string& json) { std::ofstream(root / "clips" / "test.json") << json; }
  static std::vector<std::string> upcomingNames(platform::DisplayObject& node) {
    std::vector<std::string> names;
    for (const auto& asset : platform::upcomingPictures(node)) names.push_back(fs::path(asset->path()).stem().string());
    return names;
  }

  fs::path root;
};

// A timeline on its second frame: a picture on every frame, a child with two frames of
// its own on the third, and a hidden layer on the fourth.
TEST_F(UpcomingPicturesTest, NearerFramesFirstAheadBeforeBackAndChildrenOnTheirFirstFrame) {
  for (const char* name : {"p1", "p2", "p4", "p5", "k1", "k2", "hidden"}) picture(name);
  clips(R"({
    "Scene": { "frames": 5, "layers": [
      { "frames": [1, 1], "picture": "p1.svg" },
      { "frames": [2, 2], "picture": "p2.svg" },
      { "frames": [3, 3], "child": "kid", "class": "Kid" },
      { "frames": [4, 4], "picture": "p4.svg" },
      { "frames": [4, 4], "picture": "hidden.svg", "visible": false },
      { "frames": [5, 5], "picture": "p5.svg" } ] },
    "Kid": { "frames": 2, "layers": [
      { "frames": [1, 1], "picture": "k1.svg" }, { "frames": [2, 2], "picture": "k2.svg" } ] }
  })");
  platform::Runtime runtime(root.string());
  std::unique_ptr<platform::Clip> scene = runtime.factory().create("Scene");
  scene->gotoAndStop(2);
  EXPECT_EQ(upcomingNames(*scene), (std::vector<std::string>{"k1", "p1", "p4", "p5"}));
  // Where the next tap is likely to go comes first, however far along the timeline.
  scene->likelyFrames = {5};
  EXPECT_EQ(upcomingNames(*scene), (std::vector<std::string>{"p5", "k1", "p1", "p4"}));
  scene->visible = false;
  EXPECT_TRUE(platform::upcomingPictures(*scene).empty());
}

// What the list rests on: a move to another frame, of the scene or of a child, or a child
// hidden changes the digest; moving the same scene about does not.
TEST_F(UpcomingPicturesTest, TheDigestChangesWithFramesAndVisibilityOnly) {
  for (const char* name : {"p1", "k1", "k2"}) picture(name);
  clips(R"({
    "Scene": { "frames": 2, "layers": [
      { "frames": [1, 2], "child": "kid", "class": "Kid" }, { "frames": [2, 2], "picture": "p1.svg" } ] },
    "Kid": { "frames": 2, "layers": [
      { "frames": [1, 1], "picture": "k1.svg" }, { "frames": [2, 2], "picture": "k2.svg" } ] }
  })");
  platform::Runtime runtime(root.string());
  std::unique_ptr<platform::Clip> scene = runtime.factory().create("Scene");
  scene->gotoAndStop(1);
  const std::uint64_t first = platform::upcomingDigest(*scene);
  scene->x = 30;
  scene->alpha = 0.5;
  EXPECT_EQ(platform::upcomingDigest(*scene), first);
  platform::Clip& kid = scene->clip("kid");
  kid.gotoAndStop(2);
  const std::uint64_t kidMoved = platform::upcomingDigest(*scene);
  EXPECT_NE(kidMoved, first);
  kid.visible = false;
  EXPECT_NE(platform::upcomingDigest(*scene), kidMoved);
  kid.visible = true;
  EXPECT_EQ(platform::upcomingDigest(*scene), kidMoved);
  scene->likelyFrames = {2};
  EXPECT_NE(platform::upcomingDigest(*scene), kidMoved);
  scene->likelyFrames.clear();
  scene->gotoAndStop(2);
  EXPECT_NE(platform::upcomingDigest(*scene), kidMoved);
}

// Closing a close-up shows the room again at once: what an opaque sibling hides comes first.
TEST_F(UpcomingPicturesTest, WhatACoverHidesComesBeforeOtherFrames) {
  const char* eight =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  picture("room", eight);
  picture("next", eight);
  picture("closeup",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-opaque="true"><rect width="10" height="10"/></svg>)");
  clips(R"({
    "Scene": { "frames": 2, "layers": [
      { "frames": [1, 2], "picture": "room.svg", "x": 1, "y": 1 },
      { "frames": [2, 2], "picture": "next.svg" },
      { "frames": [1, 2], "picture": "closeup.svg" } ] }
  })");
  platform::Runtime runtime(root.string());
  std::unique_ptr<platform::Clip> scene = runtime.factory().create("Scene");
  scene->gotoAndStop(1);
  EXPECT_EQ(upcomingNames(*scene), (std::vector<std::string>{"room", "next"}));
}

}  // namespace
