#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/window_script.h"
#include "game/navigation/hotspot_clip.h"
#include "game/navigation/room_table.h"
#include "game_fixture.h"
#include "platform/display/stage.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"

// The rings a long press or the Space key puts on what reacts to a tap, checked against
// what the screen itself answers when tapped.

namespace {

using platform::DisplayObject;
using platform::Point;
using platform::Rect;

constexpr double kGridStep = 4;  // of the brute-force tap search, in stage units

bool inside(const DisplayObject* node, const DisplayObject* ancestor) {
  for (; node; node = node->parent())
    if (node == ancestor) return true;
  return false;
}

class HotspotMarksTest : public GameFixture {
 protected:
  platform::Stage& stage() { return session->runtime.stage(); }
  int marks() { return app::stateDump(ads())["hotspotMarks"].get<int>(); }

  // The room container on screen and the open examination panel, by their names.
  DisplayObject* roomContainer() {
    for (const auto& room : game::kRooms)
      if (ads().currentFrame() == room.frame) return ads().findClip(room.container);
    return nullptr;
  }
  DisplayObject* openPanel() {
    platform::Clip* panel = ads().findClip("panel");
    return panel && panel->currentFrame() != 1 ? panel : nullptr;
  }

  // Everything of the room and of the examination page that some tap on the screen would
  // reach now, found by pressing, in thought, every few units of the whole stage and
  // following each press up through the objects it bubbles to.
  std::set<const DisplayObject*> reacting() {
    const DisplayObject* room = roomContainer();
    const DisplayObject* panel = openPanel();
    const DisplayObject* page = panel ? ads().findClip("panel.page") : nullptr;
    std::set<const DisplayObject*> found;
    for (double y = kGridStep / 2; y < platform::Stage::kHeight; y += kGridStep)
      for (double x = kGridStep / 2; x < platform::Stage::kWidth; x += kGridStep)
        for (const DisplayObject* n = stage().hitTest({x, y}); n; n = n->parent())
          if (n->hasTapHandler() && ((room && inside(n, room)) || (page && inside(n, page)))) found.insert(n);
    return found;
  }

  // A point on the room or the panel where a press reaches no tap handler. The rooms'
  // backdrops take no taps: a press there hits nothing at all.
  std::optional<Point> emptySpot() {
    const DisplayObject* room = roomContainer();
    const DisplayObject* panel = openPanel();
    for (double y = 100; y < 680; y += 10)
      for (double x = 20; x < 460; x += 10) {
        const DisplayObject* hit = stage().hitTest({x, y});
        const bool onRoom = room && (hit ? inside(hit, room) : room->boundsIn(nullptr).contains({x, y}));
        if (!onRoom && !(panel && inside(hit, panel))) continue;
        bool reacts = false;
        for (const DisplayObject* n = hit; n; n = n->parent()) reacts = reacts || n->hasTapHandler();
        if (!reacts) return Point{x, y};
      }
    return std::nullopt;
  }

  // The rings shown, each as the stage rectangle its pieces cover.
  std::vector<Rect> rings() {
    std::vector<Rect> out;
    if (platform::Clip* layer = ads().findClip("hotspotMarks"))
      for (const auto& ring : layer->children()) out.push_back(ring->boundsIn(nullptr));
    return out;
  }

  // What the screen shows, one pixel a stage unit.
  std::vector<std::uint32_t> render() {
    const int w = static_cast<int>(platform::Stage::kWidth), h = static_cast<int>(platform::Stage::kHeight);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    platform::renderStage(cr, stage(), 1, 1, rasters);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                               y * cairo_image_surface_get_stride(surface));
      for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = row[x] & 0xffffff;
    }
    cairo_surface_destroy(surface);
    return pixels;
  }

  // The share of points along a ring's glowing line, where it is on the stage, that look
  // otherwise in `after` than in `before`.
  static double changedAlongLine(const Rect& ring, const std::vector<std::uint32_t>& before,
                                 const std::vector<std::uint32_t>& after) {
    constexpr double kLineInset = 10;  // where the bright line runs inside a ring's pieces
    const Rect line{ring.x + kLineInset, ring.y + kLineInset, ring.w - 2 * kLineInset, ring.h - 2 * kLineInset};
    int onStage = 0, changed = 0;
    auto sample = [&](double x, double y) {
      const int px = static_cast<int>(x), py = static_cast<int>(y);
      if (px < 0 || py < 0 || px >= 480 || py >= 800) return;
      ++onStage;
      const size_t at = static_cast<size_t>(py * 480 + px);
      changed += before[at] != after[at];
    };
    for (double t = 0; t <= line.w; t += 2) {
      sample(line.x + t, line.y);
      sample(line.x + t, line.y + line.h);
    }
    for (double t = 0; t <= line.h; t += 2) {
      sample(line.x, line.y + t);
      sample(line.x + line.w, line.y + t);
    }
    return onStage ? static_cast<double>(changed) / onStage : 0;
  }

  // A long press on an empty spot of the view on screen rings exactly what reacts there,
  // each ring drawn around its object; 1.5 s after the release the rings are gone.
  void checkMarks(const std::string& view) {
    SCOPED_TRACE(view);
    const std::optional<Point> spot = emptySpot();
    ASSERT_TRUE(spot) << "no empty spot to press on";
    const std::set<const DisplayObject*> expected = reacting();
    const std::vector<std::uint32_t> before = render();
    const std::string holdLine = "hold " + std::to_string(spot->x) + " " + std::to_string(spot->y) + " 600";
    ASSERT_TRUE(driver->runLine(holdLine)) << driver->error();
    EXPECT_EQ(marks(), static_cast<int>(expected.size()));
    std::vector<Rect> shown = rings();
    ASSERT_EQ(shown.size(), expected.size());
    std::vector<bool> matched(shown.size(), false);
    for (const DisplayObject* object : expected) {
      const Rect box = object->boundsIn(nullptr);
      bool found = false;
      for (size_t i = 0; i < shown.size() && !found; ++i) {
        const Rect& ring = shown[i];
        const bool centred = std::fabs(ring.centre().x - box.centre().x) <= 1 &&
                             std::fabs(ring.centre().y - box.centre().y) <= 1;
        const bool around = ring.x <= box.x && ring.y <= box.y && ring.x + ring.w >= box.x + box.w &&
                            ring.y + ring.h >= box.y + box.h;
        if (!matched[i] && centred && around) matched[i] = found = true;
      }
      EXPECT_TRUE(found) << "no ring around " << object->name;
    }
    const std::vector<std::uint32_t> during = render();
    for (const Rect& ring : shown) EXPECT_GT(changedAlongLine(ring, before, during), 0.8) << "a ring not drawn";
    ASSERT_TRUE(driver->runLine("wait 1499")) << driver->error();
    EXPECT_EQ(marks(), static_cast<int>(expected.size()));
    ASSERT_TRUE(driver->runLine("wait 1")) << driver->error();
    EXPECT_EQ(marks(), 0);
    EXPECT_TRUE(rings().empty());
  }

  platform::RasterCache rasters{platform::RasterCache::budgetForScreen(480 * 3, 800 * 3)};
};

// Every room and every close-up the whole game opens, each the first time it shows at
// rest, and the examination pages on the way.
TEST_F(HotspotMarksTest, EveryRoomAndCloseUpOfTheWholeGameRingsWhatReactsThere) {
  std::ifstream in(std::string(QB_TEST_SCRIPTS) + "/whole_game.txt");
  std::set<std::string> checked, shownViews;
  std::set<std::string> rooms, closeUps, pages;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // The checks add seconds of play that the script does not count.
    if (line.rfind("expect Ads.timerunss", 0) == 0) continue;
    ASSERT_TRUE(driver->runLine(line)) << "line " << number << ": " << driver->error();
    if (!ads().inRoom()) continue;
    const nlohmann::json state = app::stateDump(ads());
    const std::string closeUp = state["closeUp"].is_null() ? "" : state["closeUp"]["name"].get<std::string>();
    const std::string openCloseUp = closeUp == "content" ? ads().MClip->name : closeUp;
    const std::string page = state["panelPage"].is_null() ? "" : state["panelPage"]["class"].get<std::string>();
    const std::string view = state["label"].get<std::string>() + " " + openCloseUp + " " + page;
    shownViews.insert(view);
    if (state["inputLocked"].get<bool>() || session->runtime.animating() || checked.count(view)) continue;
    checkMarks("line " + std::to_string(number) + ": " + view);
    checked.insert(view);
    rooms.insert(state["label"].get<std::string>());
    if (!openCloseUp.empty()) closeUps.insert(openCloseUp);
    if (!page.empty()) pages.insert(page);
  }
  EXPECT_EQ(checked, shownViews) << "views shown only while busy";
  EXPECT_EQ(rooms.size(), 6u);
  EXPECT_EQ(closeUps.size(), 35u);
  EXPECT_EQ(pages.size(), 14u);
}

// Only a press held 500 ms on a spot that is no hotspot marks; a shorter one is a tap on
// nothing, and a press that begins on a hotspot stays a tap however long it is held.
TEST_F(HotspotMarksTest, OnlyAPressHeldOnNoHotspotMarks) {
  newGame();
  const Point spot = *emptySpot();
  const std::string at = std::to_string(spot.x) + " " + std::to_string(spot.y);
  const int expected = static_cast<int>(reacting().size());
  run("tapxy " + at + "\nwait 600\nexpect frame main\n");
  EXPECT_EQ(marks(), 0);
  run("hold " + at + " 499\n");
  EXPECT_EQ(marks(), 0);
  platform::Runtime& runtime = session->runtime;
  runtime.pointerDown(spot);
  runtime.advanceBy(platform::LongPress::kHoldMs - 1);
  EXPECT_EQ(marks(), 0);
  runtime.advanceBy(1);
  EXPECT_EQ(marks(), expected) << "while held";
  runtime.advanceBy(10000);
  EXPECT_EQ(marks(), expected) << "held on";
  runtime.pointerUp(spot);
  runtime.advanceBy(game::HotspotMarks::kLingerMs - 1);
  EXPECT_EQ(marks(), expected);
  runtime.advanceBy(1);
  EXPECT_EQ(marks(), 0);
  EXPECT_TRUE(app::stateDump(ads())["closeUp"].is_null()) << "the long press tapped something";

  const Point hotspot = ads().object("Clip1.mv1").boundsIn(nullptr).centre();
  runtime.pointerDown(hotspot);
  runtime.advanceBy(800);
  EXPECT_EQ(marks(), 0);
  runtime.pointerUp(hotspot);
  EXPECT_EQ(app::stateDump(ads())["closeUp"]["class"], ads().clip("Clip1.mv1.content").className());
}

// Space marks at once and for as long as it is held, following what the screen shows;
// let go, or the app sent to the background, the rings stay 1.5 s more.
TEST_F(HotspotMarksTest, SpaceMarksWhileHeldAndTheRingsFollowTheScreen) {
  newGame();
  auto key = [&](bool down) {
    platform::KeyEvent event{"Space"};
    session->runtime.run([&] { down ? session->lifecycle.keyDown(event) : session->lifecycle.keyUp(event); });
  };
  key(true);
  const int inRoom = static_cast<int>(reacting().size());
  EXPECT_EQ(marks(), inRoom);
  run("tap Clip1.mv1\nwait 3000\n");
  ASSERT_FALSE(app::stateDump(ads())["closeUp"].is_null());
  EXPECT_NE(static_cast<int>(reacting().size()), inRoom);
  EXPECT_EQ(marks(), static_cast<int>(reacting().size())) << "the open close-up's hotspots";
  key(false);
  run("wait 1499\n");
  EXPECT_GT(marks(), 0);
  run("wait 1\n");
  EXPECT_EQ(marks(), 0);

  key(true);
  run("background\nwait 1499\n");
  EXPECT_GT(marks(), 0);
  run("wait 1\nforeground\n");
  EXPECT_EQ(marks(), 0) << "a release lost while out of sight";

  // The driver's key is pressed and let go.
  run("key Space\n");
  EXPECT_GT(marks(), 0);
  run("wait 1500\n");
  EXPECT_EQ(marks(), 0);
}

// A game played with long presses and Space between its taps ends where one without
// them does, and saves the same record.
TEST_F(HotspotMarksTest, MarksChangeNothingInTheGameOrItsSave) {
  auto play = [&](const std::string& pause) {
    std::filesystem::remove_all(dataDir);
    start();
    newGame();
    run("tap Clip1.teeth1\nwait 1000\n" + pause + "tap Right_btn\n" + pause + "tap Clip2.mv10\nbackground\n");
    nlohmann::json state = app::stateDump(ads());
    std::ifstream record(recordFile());
    return std::make_pair(state, std::string(std::istreambuf_iterator<char>(record), {}));
  };
  const auto plain = play("wait 2100\n");
  const auto marked = play("hold 240 640 600\nwait 1500\n");
  EXPECT_EQ(marked.first, plain.first);
  EXPECT_EQ(marked.second, plain.second);
  EXPECT_FALSE(plain.second.empty());
}

TEST_F(HotspotMarksTest, TheDriverHoldsAndSaysHowManyRingsShow) {
  EXPECT_FALSE(driver->runLine("hold 10 20"));
  EXPECT_EQ(driver->error(), "hold needs X Y and a number of milliseconds");
  EXPECT_FALSE(driver->runLine("hold 10 20 -5"));
  newGame();
  out.str("");
  run("hold 240 640 700\nstate\n");
  EXPECT_EQ(nlohmann::json::parse(out.str())["hotspotMarks"], marks());
  EXPECT_GT(marks(), 0);

  // In the window the press goes at once and the release when the time has passed.
  std::vector<std::pair<bool, platform::Millis>> sent;
  platform::Millis now = 0;
  app::WindowScript script(*session, network, {"hold 10 20 700", "wait 0"},
                           [&](Point p, bool down) {
                             EXPECT_EQ(p.x, 10);
                             sent.emplace_back(down, now);
                           });
  auto step = [&](platform::Millis t) { script.step(now = t); };
  step(100);
  step(150);
  EXPECT_EQ(script.nextDeadline(), std::optional<platform::Millis>(800));
  step(799);
  step(800);
  EXPECT_FALSE(script.over());
  step(800);
  EXPECT_TRUE(script.over());
  EXPECT_EQ(sent, (std::vector<std::pair<bool, platform::Millis>>{{true, 100}, {false, 800}}));
}

}  // namespace
