#include "app/script_driver.h"

#include <cmath>
#include <sstream>

#include "app/screenshot.h"
#include "app/state_dump.h"

namespace app {

using nlohmann::json;

bool ScriptDriver::fail(const std::string& message) {
  error_ = message;
  return false;
}

bool ScriptDriver::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!runLine(line)) {
      error_ = "line " + std::to_string(number) + ": " + error_;
      return false;
    }
    if (quitRequested()) break;
  }
  return true;
}

namespace {

// Why a tap at the centre of `node` would not reach it, or empty when it would.
std::string whyNotTappable(const platform::DisplayObject& node, platform::Point centre) {
  const platform::Rect stage{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
  if (!stage.contains(centre)) return "its centre is off the stage";
  for (const platform::DisplayObject* n = &node; n; n = n->parent()) {
    if (!n->mask) continue;
    // A mask is in the coordinates of the masked object's parent.
    const platform::Point local = n->parent() ? n->parent()->globalToLocal(centre) : centre;
    if (!n->mask->contains(local)) return "its centre is cut away by the mask of " + (n->name.empty() ? "an unnamed object" : n->name);
  }
  return {};
}

}  // namespace

bool ScriptDriver::tapPath(const std::string& path) {
  game::MainTimeline& ads = session_.ads();
  platform::DisplayObject* node = platform::findByPath(ads, path);
  if (!node) return fail("tap " + path + ": no such object");
  if (!node->effectivelyVisible()) return fail("tap " + path + ": not visible");
  const platform::Rect box = node->boundsIn(nullptr);
  if (box.empty()) return fail("tap " + path + ": has nothing to tap");
  if (const std::string why = whyNotTappable(*node, box.centre()); !why.empty())
    return fail("tap " + path + ": " + why);
  tap(box.centre());
  return true;
}

void ScriptDriver::tap(platform::Point stagePoint) {
  if (host_) host_->tap(stagePoint);
  else session_.tap(stagePoint);
}

void ScriptDriver::hold(platform::Point stagePoint, platform::Millis ms) {
  if (host_) {
    host_->hold(stagePoint, ms);
    return;
  }
  session_.runtime.pointerDown(stagePoint);
  session_.advanceBy(ms);
  session_.runtime.pointerUp(stagePoint);
}

bool ScriptDriver::expect(const std::string& what, const std::string& value) {
  std::optional<json> actual;
  try {
    if (what.rfind("services.", 0) == 0) {
      const json services = servicesState(session_);
      const std::string name = what.substr(9);
      if (services.contains(name)) actual = services.at(name);
    } else {
      actual = queryState(session_.ads(), what);
    }
  } catch (const std::exception& e) {
    return fail("expect " + what + ": " + e.what());
  }
  if (!actual) return fail("expect " + what + ": no such value");
  bool same = false;
  if (actual->is_string()) {
    same = value == actual->get<std::string>() || value == actual->dump();
  } else if (actual->is_number()) {
    try {
      same = std::fabs(std::stod(value) - actual->get<double>()) < 1e-6;
    } catch (const std::exception&) {
      same = false;
    }
  } else {
    same = value == actual->dump();
  }
  if (!same) return fail("expect " + what + ": expected " + value + ", actual " + actual->dump());
  return true;
}

bool ScriptDriver::advertCommand(const std::string& command, std::istringstream& in) {
  std::string word;
  in >> word;
  platform::ServiceSwitches& switches = session_.switches;
  if (command == "adverts") {
    if (word == "supported" || word == "unsupported") switches.supported = word == "supported";
    else if (word == "fill" || word == "nofill") switches.fill = word == "fill";
    else return fail("adverts takes supported, unsupported, fill or nofill");
    return true;
  }
  if (word != "close") return fail("advert takes close");
  platform::HouseCards::Closed closed = platform::HouseCards::Closed::NoCard;
  session_.runtime.run([&] { closed = session_.cards.closeFront(); });
  if (closed == platform::HouseCards::Closed::Card) return true;
  if (closed == platform::HouseCards::Closed::NotYet)
    return fail("advert close: the video advert can be closed in " +
                std::to_string(session_.houseVideo.secondsBeforeClose()) + " s");
  return fail("advert close: no advert is showing");
}

bool ScriptDriver::runLine(const std::string& raw) {
  std::string line = raw.substr(0, raw.find('#'));
  std::istringstream in(line);
  std::string command;
  if (!(in >> command)) return true;
  try {
    if (command == "wait") {
      long long ms = -1;
      if (!(in >> ms) || ms < 0) return fail("wait needs a number of milliseconds");
      if (host_) host_->wait(ms);
      else session_.advanceBy(ms);
    } else if (command == "tap") {
      std::string path;
      if (!(in >> path)) return fail("tap needs a path");
      return tapPath(path);
    } else if (command == "tapxy") {
      double x = 0, y = 0;
      if (!(in >> x >> y)) return fail("tapxy needs X Y");
      tap({x, y});
    } else if (command == "hold") {
      double x = 0, y = 0;
      long long ms = -1;
      if (!(in >> x >> y >> ms) || ms < 0) return fail("hold needs X Y and a number of milliseconds");
      hold({x, y}, ms);
    } else if (command == "move") {
      double x = 0, y = 0;
      if (!(in >> x >> y)) return fail("move needs X Y");
      session_.runtime.pointerMove({x, y});
    } else if (command == "key") {
      std::string name;
      if (!(in >> name)) return fail("key needs a name");
      platform::KeyEvent event{name, name == "Escape" || name == "Back"};
      session_.runtime.run([&] { session_.lifecycle.keyDown(event); });
      // A key is pressed and let go, as a player taps it.
      platform::KeyEvent release{name, event.isBack};
      session_.runtime.run([&] { session_.lifecycle.keyUp(release); });
    } else if (command == "background") {
      session_.runtime.run([&] { session_.lifecycle.deactivated(); });
    } else if (command == "foreground") {
      session_.runtime.run([&] { session_.lifecycle.activated(); });
    } else if (command == "quit") {
      session_.runtime.run([&] { session_.lifecycle.close(); });
    } else if (command == "network") {
      std::string state;
      in >> state;
      if (state != "on" && state != "off") return fail("network takes on or off");
      session_.runtime.run([&] { network_.setOnline(state == "on"); });
    } else if (command == "adverts" || command == "advert") {
      return advertCommand(command, in);
    } else if (command == "expect") {
      std::string what, value;
      if (!(in >> what)) return fail("expect needs WHAT VALUE");
      std::getline(in >> std::ws, value);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
      return expect(what, value);
    } else if (command == "state") {
      json dump = stateDump(session_.ads());
      dump["services"] = servicesState(session_);
      // Flushed at once: a program driving the game through a pipe reads it line by line.
      out_ << dump.dump() << "\n" << std::flush;
    } else if (command == "shot") {
      std::string file;
      if (!(in >> file)) return fail("shot needs a file name");
      if (!writeScreenshot(session_.runtime.stage(), file)) return fail("shot: cannot write " + file);
    } else {
      return fail("unknown command " + command);
    }
  } catch (const platform::ContentError& e) {
    return fail(std::string("content fault: ") + e.what());
  }
  return true;
}

}  // namespace app
