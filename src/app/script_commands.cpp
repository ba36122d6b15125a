// The driver's command table: every command a script may use, its arguments and its help.
#include <cctype>
#include <optional>

#include "app/screenshot.h"
#include "app/script_driver.h"

namespace app {

namespace {

using Outcome = ScriptDriver::Outcome;

// Skips leading white space and stops at the next, so a word never holds a space; empty when the
// line has nothing more.
std::optional<std::string> readWord(std::istream& in) {
  std::string word;
  if (!(in >> word)) return std::nullopt;
  return word;
}

// Zero is allowed, a negative number is not. Reading stops at the first character that is no
// digit, so "250.5" gives 250.
std::optional<platform::Millis> readMillis(std::istream& in) {
  long long ms = -1;
  if (!(in >> ms) || ms < 0) return std::nullopt;
  return ms;
}

// Fractions and negative numbers pass, and nothing here checks that the point lies on the stage.
std::optional<platform::Point> readPoint(std::istream& in) {
  double x = 0, y = 0;
  if (!(in >> x >> y)) return std::nullopt;
  return platform::Point{x, y};
}

// The rest of the line, without the spaces around it.
std::string readRest(std::istream& in) {
  std::string rest;
  // Spaces inside the text stay: "  two words  " gives "two words". With nothing left on the line
  // the result is an empty string, not a failure.
  std::getline(in >> std::ws, rest);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
}

}  // namespace

// The table is static, so the span stays valid after the call. A row holds the name, the
// arguments, the help, the complaint for wrong arguments and the action. An action reads its
// arguments from the stream in order and does not look at what is left over, so "wait 5 6" waits
// 5. WrongArguments means they could not be read; other failures come back from the driver's own
// calls.
std::span<const ScriptDriver::Command> ScriptDriver::commands() {
  using Args = std::istringstream;
  static const Command table[] = {
      {"wait", "MS", "lets MS milliseconds pass", "needs a number of milliseconds",
       [](ScriptDriver& d, Args& in) {
         const std::optional<platform::Millis> ms = readMillis(in);
         if (!ms) return Outcome::WrongArguments;
         d.wait(*ms);
         return Outcome::Done;
       }},
      {"tap", "PATH", "presses and releases at the centre of the object at PATH", "needs a path",
       [](ScriptDriver& d, Args& in) {
         const std::optional<std::string> path = readWord(in);
         // What tapPath() returns becomes the command's outcome, so a failure there is the
         // command's failure.
         return path ? d.tapPath(*path) : Outcome::WrongArguments;
       }},
      {"tapxy", "X Y", "presses and releases at stage coordinates", "needs X Y",
       [](ScriptDriver& d, Args& in) {
         const std::optional<platform::Point> at = readPoint(in);
         if (!at) return Outcome::WrongArguments;
         d.tap(*at);
         return Outcome::Done;
       }},
      {"hold", "X Y MS", "presses at stage coordinates, lets MS pass and releases",
       "needs X Y and a number of milliseconds",
       [](ScriptDriver& d, Args& in) {
         const std::optional<platform::Point> at = readPoint(in);
         // The time is read only once the point was, so a value in ms means that at has one too,
         // and the single test below covers both.
         const std::optional<platform::Millis> ms = at ? readMillis(in) : std::nullopt;
         if (!ms) return Outcome::WrongArguments;
         d.hold(*at, *ms);
         return Outcome::Done;
       }},
      {"move", "X Y", "moves the pointer without a press", "needs X Y",
       [](ScriptDriver& d, Args& in) {
         const std::optional<platform::Point> at = readPoint(in);
         if (!at) return Outcome::WrongArguments;
         d.session_.runtime.pointerMove(*at);
         return Outcome::Done;
       }},
      {"key", "NAME", "presses the key and lets it go", "needs a name",
       [](ScriptDriver& d, Args& in) {
         const std::optional<std::string> name = readWord(in);
         if (!name) return Outcome::WrongArguments;
         d.key(*name);
         return Outcome::Done;
       }},
      {"background", "", "the game goes to the background, as when its window loses focus", "",
       [](ScriptDriver& d, Args&) {
         // The same call, inside run(), that the desktop loop makes when focus is lost, so a
         // script and a real window take one path through the game.
         d.session_.runtime.run([&] { d.session_.lifecycle.deactivated(); });
         return Outcome::Done;
       }},
      {"foreground", "", "the game comes back to the front", "",
       [](ScriptDriver& d, Args&) {
         d.session_.runtime.run([&] { d.session_.lifecycle.activated(); });
         return Outcome::Done;
       }},
      {"quit", "", "closes the game, as its window's close button does", "",
       [](ScriptDriver& d, Args&) {
         // Closing does not end the script by itself as far as this row goes: the outcome is Done,
         // and the desktop loop checks closeRequested() before its next pass.
         d.session_.runtime.run([&] { d.session_.lifecycle.close(); });
         return Outcome::Done;
       }},
      {"network", "on|off", "sets whether the game is online", "takes on or off",
       [](ScriptDriver& d, Args& in) {
         // A missing word becomes "", which is neither on nor off, so one test refuses both a
         // missing and an unknown word. Case counts: "On" is refused.
         const std::string state = readWord(in).value_or("");
         if (state != "on" && state != "off") return Outcome::WrongArguments;
         d.session_.runtime.run([&] { d.network_.setOnline(state == "on"); });
         return Outcome::Done;
       }},
      {"expect", "WHAT VALUE", "stops the script with an error unless WHAT is VALUE", "needs WHAT VALUE",
       [](ScriptDriver& d, Args& in) {
         const std::optional<std::string> what = readWord(in);
         // WHAT is one word and VALUE the rest of the line, so a value may hold spaces. WHAT must
         // be read first; given alone, it is compared with an empty value.
         return what ? d.expect(*what, readRest(in)) : Outcome::WrongArguments;
       }},
      {"state", "", "prints the whole game state as one JSON line", "",
       [](ScriptDriver& d, Args&) {
         d.printState();
         return Outcome::Done;
       }},
      {"shot", "FILE.png", "writes what the stage shows to FILE.png", "needs a file name",
       [](ScriptDriver& d, Args& in) {
         const std::optional<std::string> file = readWord(in);
         if (!file) return Outcome::WrongArguments;
         // The picture is made from the stage and not from a window, so this works in headless
         // play too. The file name is a single word and cannot hold spaces.
         if (!writeScreenshot(d.session_.runtime.stage(), *file)) return d.fail("shot: cannot write " + *file);
         return Outcome::Done;
       }},
      {"adverts", "supported|unsupported|fill|nofill", "what the house advert services do from now on",
       "takes supported, unsupported, fill or nofill",
       [](ScriptDriver& d, Args& in) {
         const std::string word = readWord(in).value_or("");
         platform::ServiceSwitches& switches = d.session_.switches;
         // A word sets one switch and leaves the other: after "unsupported", "fill" sets fill
         // while supported stays false. An unknown word changes neither.
         if (word == "supported" || word == "unsupported") switches.supported = word == "supported";
         else if (word == "fill" || word == "nofill") switches.fill = word == "fill";
         else return Outcome::WrongArguments;
         return Outcome::Done;
       }},
      {"advert", "close", "closes the front-most card", "takes close",
       [](ScriptDriver& d, Args& in) {
         // An empty optional is not equal to "close", so a missing word is refused like a wrong
         // one.
         return readWord(in) == "close" ? d.closeAdvert() : Outcome::WrongArguments;
       }},
  };
  return table;
}

}  // namespace app
