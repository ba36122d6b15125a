#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/tappable.h"
#include "platform/runtime.h"

namespace {

namespace fs = std::filesystem;

// A tiny library: a parent whose frames bring children in and out.
class DisplayTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs side by side apart. Tests within one process share the folder
    // name, so TearDown has to remove it.
    root = fs::temp_directory_path() / ("qb-display-" + std::to_string(::getpid()));
    fs::create_directories(root / "clips");
    fs::create_directories(root / "pictures");
    // The temporary stream closes at the end of its statement, so the file is complete before the
    // Runtime is built on this folder.
    std::ofstream(root / "pictures" / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
           R"(<rect width="100" height="50" fill="#0a0"/></svg>)";
    std::ofstream(root / "clips" / "test.json") << R"({
      "Root": { "frames": 1, "layers": [ { "child": "p", "class": "Parent" } ] },
      "Parent": { "frames": 3, "labels": { "two": 2 }, "layers": [
        { "frames": [1, 2], "child": "a", "class": "Kid", "x": 0, "y": 0 },
        { "frames": [2, 3], "child": "b", "class": "Kid", "x": 200, "y": 0 } ] },
      "Kid": { "frames": 2, "layers": [ { "picture": "box.svg" } ] }
    })";
    runtime = std::make_unique<platform::Runtime>(root.string());
    // Both factories have to be registered before Root is created below, since that is when p and
    // a are built and their first scripts run.
    runtime->factory().registerClass("Kid", [this](const platform::ClipClass& c, platform::ClipFactory& f) {
      auto kid = std::make_unique<platform::Clip>(c, f);
      auto* raw = kid.get();
      // The name is read when the script runs, through raw, because a and b both come from this
      // one factory.
      kid->addFrameScript(1, [this, raw] { log.push_back("kid " + raw->name + " frame 1"); });
      return kid;
    });
    runtime->factory().registerClass("Parent", [this](const platform::ClipClass& c, platform::ClipFactory& f) {
      auto parent = std::make_unique<platform::Clip>(c, f);
      for (int frame = 1; frame <= 3; ++frame)
        parent->addFrameScript(frame, [this, frame] { log.push_back("parent frame " + std::to_string(frame)); });
      return parent;
    });
    runtime->stage().setRoot(runtime->factory().create("Root"));
  }
  void TearDown() override {
    // The scripts write to log, which is declared after runtime and would be destroyed before it.
    // Ending the runtime here keeps log alive longer than the clips.
    runtime.reset();
    fs::remove_all(root);
  }
  platform::Clip& parent() { return runtime->stage().root().clip("p"); }

  fs::path root;
  std::unique_ptr<platform::Runtime> runtime;
  std::vector<std::string> log;
};

TEST_F(DisplayTreeTest, FrameChangesCreateKeepAndDiscardChildren) {
  // A child's frame script runs before that of the parent that brought it in.
  EXPECT_EQ(log, (std::vector<std::string>{"kid a frame 1", "parent frame 1"}));
  platform::Clip& p = parent();
  platform::Clip* a = &p.clip("a");
  a->gotoAndStop(2);
  bool lateStepRan = false;
  // Tied to the lifetime of a and due after 100 ms. The clock does not move until a has gone at
  // frame 3, so advancing by 200 must not run it.
  runtime->clock().setTimeout(100, [&] { lateStepRan = true; }, a->watch());

  log.clear();
  p.gotoAndStop("two");
  EXPECT_EQ(log, (std::vector<std::string>{"kid b frame 1", "parent frame 2"}));
  EXPECT_EQ(&p.clip("a"), a);             // placed on both frames: the same instance
  EXPECT_EQ(p.clip("a").currentFrame(), 2);  // with its state

  log.clear();
  p.gotoAndStop(2);  // the frame already shown: nothing happens
  EXPECT_TRUE(log.empty());

  p.gotoAndStop(99);  // past the end shows the last frame
  EXPECT_EQ(p.currentFrame(), 3);
  EXPECT_EQ(p.findClip("a"), nullptr);
  runtime->advanceBy(200);
  EXPECT_FALSE(lateStepRan) << "a delayed step ran on a discarded clip";

  p.nextFrame();
  EXPECT_EQ(p.currentFrame(), 3);  // next frame never wraps
  p.play();
  runtime->advanceBy(platform::Runtime::kFrameInterval);
  EXPECT_EQ(p.currentFrame(), 1);  // playing wraps to frame 1
  EXPECT_THROW(p.clip("nothing"), platform::ContentError);
}

TEST_F(DisplayTreeTest, PointerRoutingFollowsVisibilityAndInputSwitches) {
  platform::Clip& p = parent();
  platform::Clip& a = p.clip("a");
  int downs = 0, clicks = 0, bubbled = 0;
  // The string is the listener's key: attaching the same key again for the same event adds
  // nothing, so one press counts once.
  a.on(platform::PointerEventType::Down, "h", [&](platform::PointerEvent&) { ++downs; });
  a.on(platform::PointerEventType::Down, "h", [&](platform::PointerEvent&) { ++downs; });  // already attached
  a.on(platform::PointerEventType::Click, "c", [&](platform::PointerEvent&) { ++clicks; });
  p.on(platform::PointerEventType::Down, "b", [&](platform::PointerEvent&) { ++bubbled; });

  // The middle of a, whose picture covers 0 to 100 by 0 to 50. The press also bubbles up to the
  // listener on p.
  runtime->pointerDown({50, 25});
  runtime->pointerUp({50, 25});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(bubbled, 1);

  runtime->pointerDown({50, 25});
  runtime->pointerUp({150, 25});  // up elsewhere: no click
  EXPECT_EQ(clicks, 1);

  a.alpha = 0;  // transparent still takes taps
  runtime->pointerDown({50, 25});
  // The third press on a, after the full tap and the one released elsewhere.
  EXPECT_EQ(downs, 3);
  a.visible = false;  // invisible does not
  runtime->pointerDown({50, 25});
  EXPECT_EQ(downs, 3);
  a.visible = true;

  runtime->stage().setInputEnabled(false);  // the input lock
  runtime->pointerDown({50, 25});
  EXPECT_EQ(downs, 3);
  // Switched back on before the next step, so that mouseEnabled alone can stop the press that
  // follows.
  runtime->stage().setInputEnabled(true);
  a.mouseEnabled = false;  // lets the point through to what lies beneath
  runtime->pointerDown({50, 25});
  EXPECT_EQ(downs, 3);
}

TEST_F(DisplayTreeTest, TweenEndsExactlyAndDiesWithItsTarget) {
  platform::Clip& a = parent().clip("a");
  bool done = false;
  // Starts from x 0. Halfway through, at 1000 ms, this ease is near -171, but the checks accept
  // anything strictly between the ends; the value at 2000 ms has to be the target itself.
  runtime->tweens().to(a, 2000, {.x = -342.0}, platform::ease::quadInOut, [&] { done = true; });
  runtime->advanceBy(1000);
  EXPECT_GT(a.x, -342.0);
  EXPECT_LT(a.x, 0.0);
  runtime->advanceBy(1000);
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(a.x, -342.0);

  bool late = false;
  runtime->tweens().to(a, 500, {.alpha = 0.0}, platform::ease::linear, [&] { late = true; });
  // Frame 3 has no layer for a, so the clip is discarded and the reference must not be used from
  // here on. The tween has to go as well, not just its callback: animating() turns false.
  parent().gotoAndStop(3);  // a leaves the tree
  runtime->advanceBy(1000);
  EXPECT_FALSE(late);
  EXPECT_FALSE(runtime->animating());
}

// Going to the frame already shown, by number or label, stopping or playing, runs nothing;
// a frame number below 1 shows frame 1 and runs its script.
TEST_F(DisplayTreeTest, FrameRequestsOutsideTheTimelineOrOnItsFrameAreSafe) {
  platform::Clip& p = parent();
  p.gotoAndStop(2);
  // Drops the entries of the move to frame 2, so that anything logged next comes from the three
  // repeated requests.
  log.clear();
  p.gotoAndStop("two");
  p.gotoAndPlay(2);
  p.gotoAndPlay("two");
  EXPECT_TRUE(log.empty());
  p.stop();
  for (int below : {0, -5}) {
    // Frame 3 first, so that going to frame 1 is a real change. Since a is not on frame 3, it is
    // created anew and logs its own script again.
    p.gotoAndStop(3);
    log.clear();
    p.gotoAndStop(below);
    EXPECT_EQ(p.currentFrame(), 1) << below;
    EXPECT_EQ(log, (std::vector<std::string>{"kid a frame 1", "parent frame 1"})) << below;
  }
}

// Moves reach listeners wherever they are, and a listener discarded before its turn never runs.
TEST_F(DisplayTreeTest, PointerMovesReachListenersStillOnStage) {
  platform::Clip& p = parent();
  // Frame 2 is the one frame that holds both a and b.
  p.gotoAndStop(2);
  std::vector<std::string> heard;
  p.clip("a").on(platform::PointerEventType::Move, "m", [&](platform::PointerEvent& e) {
    heard.push_back("a " + std::to_string(static_cast<int>(e.stagePoint.x)));
  });
  p.clip("b").on(platform::PointerEventType::Move, "m", [&](platform::PointerEvent&) { heard.push_back("b"); });
  runtime->pointerMove({400, 700});  // under neither
  EXPECT_EQ(heard, (std::vector<std::string>{"a 400", "b"}));
  // Runs after the first listener of a and before the one of b. Frame 1 still holds a but not b,
  // so "a 10" is heard and b stays silent.
  p.clip("a").on(platform::PointerEventType::Move, "leave", [&](platform::PointerEvent&) {
    p.gotoAndStop(1);  // b leaves before its turn
  });
  heard.clear();
  runtime->pointerMove({10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"a 10"}));
}

TEST_F(DisplayTreeTest, TappableObjectsAreWhatATapWouldReachNow) {
  platform::Clip& p = parent();
  p.gotoAndStop("two");  // a at 0, b at 200, both 100 x 50
  platform::Clip& a = p.clip("a");
  platform::Clip& b = p.clip("b");
  a.on(platform::PointerEventType::Click, "c", [](platform::PointerEvent&) {});
  platform::DisplayObject& top = runtime->stage().root();
  const platform::Stage& stage = runtime->stage();
  using List = std::vector<platform::DisplayObject*>;
  EXPECT_EQ(platform::tappableObjects(stage, top), List{&a});
  b.x = 60;  // b lies over a's right part: a still reacts on its left
  EXPECT_EQ(platform::tappableObjects(stage, top), List{&a});
  b.x = 0;  // and over all of it
  EXPECT_EQ(platform::tappableObjects(stage, top), List{});
  b.mouseEnabled = false;  // what takes no taps covers nothing
  EXPECT_EQ(platform::tappableObjects(stage, top), List{&a});
  b.visible = false;
  a.visible = false;
  EXPECT_EQ(platform::tappableObjects(stage, top), List{});
  a.visible = true;
  runtime->stage().setInputEnabled(false);
  EXPECT_EQ(platform::tappableObjects(stage, top), List{});
  runtime->stage().setInputEnabled(true);
  // A handler above the press reacts too, as the press bubbles up to it; one on a clip
  // that keeps its children from taps takes them in their place.
  p.on(platform::PointerEventType::Down, "d", [](platform::PointerEvent&) {});
  EXPECT_EQ(platform::tappableObjects(stage, top), (List{&p, &a}));
  p.mouseChildren = false;
  EXPECT_EQ(platform::tappableObjects(stage, top), List{&p});
  EXPECT_EQ(platform::tappableObjects(stage, a), List{});

  // What shows of an object: cut by the masks above it and by the stage's edges.
  a.x = -30;
  a.mask = platform::Rect{-30, 10, 60, 100};
  const platform::Rect shown = platform::visibleStageBounds(a);
  EXPECT_EQ(shown.x, 0);
  EXPECT_EQ(shown.y, 10);
  EXPECT_EQ(shown.w, 30);
  EXPECT_EQ(shown.h, 40);
}

TEST_F(DisplayTreeTest, ALongPressOnNothingThatReactsBeginsAfterHalfASecond) {
  std::vector<std::string> heard;
  runtime->longPress().listen([&](platform::Point at) { heard.push_back("began " + std::to_string(int(at.x))); },
                              [&] { heard.push_back("ended"); }, runtime->stage().root().watch());
  parent().clip("a").on(platform::PointerEventType::Down, "h", [](platform::PointerEvent&) {});
  const platform::Point onA{50, 25}, onNothing{150, 25};
  runtime->pointerDown(onA);  // a press on what reacts is a tap, however long
  runtime->advanceBy(2000);
  runtime->pointerUp(onA);
  EXPECT_TRUE(heard.empty());

  runtime->pointerDown(onNothing);
  runtime->advanceBy(platform::LongPress::kHoldMs - 1);
  EXPECT_TRUE(heard.empty());
  runtime->advanceBy(1);
  EXPECT_EQ(heard, std::vector<std::string>{"began 150"});
  runtime->advanceBy(3000);
  runtime->pointerUp(onNothing);
  EXPECT_EQ(heard, (std::vector<std::string>{"began 150", "ended"}));

  heard.clear();
  runtime->pointerDown(onNothing);  // let go too soon: nothing, then or later
  runtime->advanceBy(300);
  runtime->pointerUp(onNothing);
  runtime->advanceBy(1000);
  EXPECT_TRUE(heard.empty());
  runtime->pointerDown(onNothing);  // let go off the stage
  runtime->advanceBy(platform::LongPress::kHoldMs);
  runtime->pointerCancel();
  EXPECT_EQ(heard, (std::vector<std::string>{"began 150", "ended"}));
}

}  // namespace
