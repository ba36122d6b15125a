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

bool ScriptDriver::tapPath(const std::string& path) {
  game::Ads& ads = session_.ads();
  platform::DisplayObject* node = platform::findByPath(ads, path);
  if (!node) return fail("tap " + path + ": no such object");
  if (!node->effectivelyVisible()) return fail("tap " + path + ": not visible");
  const platform::Rect box = node->boundsIn(nullptr);
  if (box.empty()) return fail("tap " + path + ": has nothing to tap");
  tap(box.centre());
  return true;
}

void ScriptDriver::tap(platform::Point stagePoint) {
  if (host_) host_->tap(stagePoint);
  else session_.tap(stagePoint);
}

bool ScriptDriver::expect(const std::string& what, const std::string& value) {
  std::optional<json> actual;
  try {
    actual = queryState(session_.ads(), what);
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
    } else if (command == "key") {
      std::string name;
      if (!(in >> name)) return fail("key needs a name");
      platform::KeyEvent event{name, name == "Escape" || name == "Back"};
      session_.runtime.run([&] { session_.lifecycle.keyDown(event); });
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
    } else if (command == "expect") {
      std::string what, value;
      if (!(in >> what)) return fail("expect needs WHAT VALUE");
      std::getline(in >> std::ws, value);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
      return expect(what, value);
    } else if (command == "state") {
      out_ << stateDump(session_.ads()).dump() << "\n";
    } else if (command == "shot") {
      std::string file;
      if (!(in >> file)) return fail("shot needs a file name");
      if (!writeScreenshot(session_.runtime.stage().root(), file)) return fail("shot: cannot write " + file);
    } else {
      return fail("unknown command " + command);
    }
  } catch (const platform::ContentError& e) {
    return fail(std::string("content fault: ") + e.what());
  }
  return true;
}

}  // namespace app
