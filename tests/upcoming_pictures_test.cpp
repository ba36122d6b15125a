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

// A timeline on its second frame: a picture on every frame, a child with two frames of
// its own on the third, and a hidden layer on the fourth.
TEST(UpcomingPicturesTest, NearerFramesFirstAheadBeforeBackAndChildrenOnTheirFirstFrame) {
  const fs::path root = fs::temp_directory_path() / ("qb-upcoming-" + std::to_string(::getpid()));
  fs::create_directories(root / "clips");
  fs::create_directories(root / "pictures");
  for (const char* name : {"p1", "p2", "p4", "p5", "k1", "k2", "hidden"})
    std::ofstream(root / "pictures" / (std::string(name) + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
  std::ofstream(root / "clips" / "test.json") << R"({
    "Scene": { "frames": 5, "layers": [
      { "frames": [1, 1], "picture": "p1.svg" },
      { "frames": [2, 2], "picture": "p2.svg" },
      { "frames": [3, 3], "child": "kid", "class": "Kid" },
      { "frames": [4, 4], "picture": "p4.svg" },
      { "frames": [4, 4], "picture": "hidden.svg", "visible": false },
      { "frames": [5, 5], "picture": "p5.svg" } ] },
    "Kid": { "frames": 2, "layers": [
      { "frames": [1, 1], "picture": "k1.svg" }, { "frames": [2, 2], "picture": "k2.svg" } ] }
  })";
  {
    platform::Runtime runtime(root.string());
    std::unique_ptr<platform::Clip> scene = runtime.factory().create("Scene");
    scene->gotoAndStop(2);
    std::vector<std::string> names;
    for (const auto& asset : platform::upcomingPictures(*scene))
      names.push_back(fs::path(asset->path()).stem().string());
    EXPECT_EQ(names, (std::vector<std::string>{"k1", "p1", "p4", "p5"}));
    scene->visible = false;
    EXPECT_TRUE(platform::upcomingPictures(*scene).empty());
  }
  fs::remove_all(root);
}

// Closing a close-up shows the room again at once: what an opaque sibling hides comes first.
TEST(UpcomingPicturesTest, WhatACoverHidesComesBeforeOtherFrames) {
  const fs::path root = fs::temp_directory_path() / ("qb-upcoming-cover-" + std::to_string(::getpid()));
  fs::create_directories(root / "clips");
  fs::create_directories(root / "pictures");
  std::ofstream(root / "pictures" / "room.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  std::ofstream(root / "pictures" / "next.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  std::ofstream(root / "pictures" / "closeup.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-opaque="true"><rect width="10" height="10"/></svg>)";
  std::ofstream(root / "clips" / "test.json") << R"({
    "Scene": { "frames": 2, "layers": [
      { "frames": [1, 2], "picture": "room.svg", "x": 1, "y": 1 },
      { "frames": [2, 2], "picture": "next.svg" },
      { "frames": [1, 2], "picture": "closeup.svg" } ] }
  })";
  {
    platform::Runtime runtime(root.string());
    std::unique_ptr<platform::Clip> scene = runtime.factory().create("Scene");
    scene->gotoAndStop(1);
    std::vector<std::string> names;
    for (const auto& asset : platform::upcomingPictures(*scene))
      names.push_back(fs::path(asset->path()).stem().string());
    EXPECT_EQ(names, (std::vector<std::string>{"room", "next"}));
  }
  fs::remove_all(root);
}

}  // namespace
