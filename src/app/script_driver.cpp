/*
 * Executes driver scripts line by line against a game session. Each line loses its comment, its
 * first word picks a row of the command table, and that row's handler gets the driver and the
 * remaining words. Handlers report an Outcome, while the text of a failure travels separately in
 * error_, to which run adds the line number. Waits, taps and holds go to the host if there is one
 * and otherwise straight to the session; keys go to the session's lifecycle either way.
 */
#include "app/script_driver.h"

#include <algorithm>
#include <cmath>

#include "app/state_dump.h"

namespace app {

using nlohmann::json;

namespace {

std::string syntaxOf(const ScriptDriver::Command& command) {
  std::string syntax(command.name);
  if (!command.arguments.empty()) syntax.append(" ").append(command.arguments);
  return syntax;
}

// The match is exact, case included. The result points into the table that commands() returns, or
// is null for an unknown name.
const ScriptDriver::Command* findCommand(std::string_view name) {
  const std::span<const ScriptDriver::Command> commands = ScriptDriver::commands();
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [name](const ScriptDriver::Command& command) { return command.name == name; });
  return found == commands.end() ? nullptr : &*found;
}

// Why a tap at the centre of `node` would not reach it, or empty when it would.
std::string whyNotTappable(const platform::DisplayObject& node, platform::Point centre) {
  const platform::Rect stage{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
  if (!stage.contains(centre)) return "its centre is off the stage";
  // A mask on the node itself or on an ancestor can hide the centre, so the walk goes up to the
  // root and stops at the first mask that excludes it.
  for (const platform::DisplayObject* n = &node; n; n = n->parent()) {
    if (!n->mask) continue;
    // A mask is in the coordinates of the masked object's parent.
    const platform::Point local = n->parent() ? n->parent()->globalToLocal(centre) : centre;
    if (!n->mask->contains(local)) return "its centre is cut away by the mask of " + (n->name.empty() ? "an unnamed object" : n->name);
  }
  return {};
}

}  // namespace

std::string ScriptDriver::commandList() {
  // At least two spaces part syntax and help: with its indent, a syntax of 20 characters still
  // fits and gets two, while one of 21 sends the help to the next line.
  constexpr size_t kHelpColumn = 22;
  std::string list;
  for (const Command& command : commands()) {
    const std::string syntax = "  " + syntaxOf(command);
    list += syntax;
    // A syntax that reaches the help's column has its help on the next line.
    if (syntax.size() + 2 > kHelpColumn) list += "\n" + std::string(kHelpColumn, ' ');
    else list.append(kHelpColumn - syntax.size(), ' ');
    list.append(command.help).append("\n");
  }
  return list;
}

ScriptDriver::Outcome ScriptDriver::fail(const std::string& message) {
  error_ = message;
  return Outcome::Failed;
}

// Blank and comment lines count too, so the number in the message matches the script as an editor
// shows it.
bool ScriptDriver::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!runLine(line)) {
      error_ = "line " + std::to_string(number) + ": " + error_;
      return false;
    }
    // A requested close ends the script as a success, and the lines after it are not read.
    if (quitRequested()) break;
  }
  return true;
}

bool ScriptDriver::runLine(const std::string& raw) {
  // Without a '#', find gives npos and substr keeps the whole line. A line with no word left is a
  // success that does nothing.
  std::istringstream in(raw.substr(0, raw.find('#')));
  std::string name;
  if (!(in >> name)) return true;
  const Command* command = findCommand(name);
  if (!command) {
    fail("unknown command " + name);
    return false;
  }
  Outcome outcome = Outcome::Failed;
  try {
    outcome = command->handler(*this, in);
  } catch (const platform::ContentError& e) {
    outcome = fail(std::string("content fault: ") + e.what());
  }
  // The command's own complaint replaces whatever the handler may have put in error_. A success
  // leaves error_ as it was, so read it only after a failure.
  if (outcome == Outcome::WrongArguments) fail(name + " " + std::string(command->misuse));
  return outcome == Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::tapPath(const std::string& path) {
  game::MainTimeline& ads = session_.ads();
  platform::DisplayObject* node = platform::findByPath(ads, path);
  if (!node) return fail("tap " + path + ": no such object");
  if (!node->effectivelyVisible()) return fail("tap " + path + ": not visible");
  // Bounds relative to no object are taken as stage coordinates, since the centre goes to tap() as
  // a stage point.
  const platform::Rect box = node->boundsIn(nullptr);
  if (box.empty()) return fail("tap " + path + ": has nothing to tap");
  if (const std::string why = whyNotTappable(*node, box.centre()); !why.empty())
    return fail("tap " + path + ": " + why);
  // The tap is sent to the point, not to the node, so it takes the same route as a tap given by
  // coordinates.
  tap(box.centre());
  return Outcome::Done;
}

void ScriptDriver::wait(platform::Millis ms) {
  if (host_) host_->wait(ms);
  else session_.advanceBy(ms);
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
  // The clock moves between press and release, so what falls due within ms happens while the
  // pointer is down.
  session_.runtime.pointerDown(stagePoint);
  session_.advanceBy(ms);
  session_.runtime.pointerUp(stagePoint);
}

// A key is pressed and let go, as a player taps it.
void ScriptDriver::key(const std::string& name) {
  // Escape and Back both count as the back key, and the release below carries the same flag as the
  // press. No time passes between the two.
  platform::KeyEvent press{name, name == "Escape" || name == "Back"};
  session_.runtime.run([&] { session_.lifecycle.keyDown(press); });
  platform::KeyEvent release{name, press.isBack};
  session_.runtime.run([&] { session_.lifecycle.keyUp(release); });
}

void ScriptDriver::printState() {
  json dump = stateDump(session_.ads());
  dump["services"] = servicesState(session_);
  // Flushed at once: a program driving the game through a pipe reads it line by line.
  out_ << dump.dump() << "\n" << std::flush;
}

// Compares one named value with the text from the script. Names starting with "services." are
// looked up in servicesState, the others by queryState; an exception from either, such as a list
// index that is not a number, becomes a failed command.
ScriptDriver::Outcome ScriptDriver::expect(const std::string& what, const std::string& value) {
  std::optional<json> actual;
  try {
    constexpr std::string_view kServices = "services.";
    if (what.starts_with(kServices)) {
      const json services = servicesState(session_);
      const std::string name = what.substr(kServices.size());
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
    // A string matches bare or in its JSON quotes: both playpage and "playpage" fit the same
    // label.
    same = value == actual->get<std::string>() || value == actual->dump();
  } else if (actual->is_number()) {
    try {
      // The tolerance absorbs float rounding: 0.3 held as a float differs from the double 0.3 by
      // about 1e-8 and still matches. Text that is no number makes stod throw, which counts as a
      // mismatch.
      same = std::fabs(std::stod(value) - actual->get<double>()) < 1e-6;
    } catch (const std::exception&) {
      same = false;
    }
  } else {
    // Booleans, null, lists and objects must match their compact JSON exactly: [1,2] fits, [1, 2]
    // does not.
    same = value == actual->dump();
  }
  if (!same) return fail("expect " + what + ": expected " + value + ", actual " + actual->dump());
  return Outcome::Done;
}

ScriptDriver::Outcome ScriptDriver::closeAdvert() {
  platform::HouseCards::Closed closed = platform::HouseCards::Closed::NoCard;
  session_.runtime.run([&] { closed = session_.cards.closeFront(); });
  if (closed == platform::HouseCards::Closed::Card) return Outcome::Done;
  if (closed == platform::HouseCards::Closed::NotYet)
    return fail("advert close: the video advert can be closed in " +
                std::to_string(session_.houseVideo.secondsBeforeClose()) + " s");
  return fail("advert close: no advert is showing");
}

}  // namespace app
