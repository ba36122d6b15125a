#pragma once
#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "app/session.h"
#include "platform/network/network_info.h"

namespace app {

// Where a script's waits and taps go. Without one the driver moves the virtual clock at
// once and taps the stage directly; the desktop app waits in real time and sends taps
// through its window's event queue.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void wait(platform::Millis ms) = 0;
  virtual void tap(platform::Point stagePoint) = 0;
  // Presses, lets `ms` pass and releases.
  virtual void hold(platform::Point stagePoint, platform::Millis ms) = 0;
};

// Runs driver scripts against a session: one command per line, '#' starts a comment. The
// commands are the rows of commands() (script_commands.cpp), which `quillbrook --help` lists.
class ScriptDriver {
 public:
  // How a command ended. Wrong arguments get their command's own complaint.
  enum class Outcome { Done, WrongArguments, Failed };
  // One command of the language: how it is written, what it does and what it says when
  // the arguments do not fit.
  struct Command {
    std::string_view name;
    std::string_view arguments;  // as written after the name: "X Y MS", "on|off"
    std::string_view help;       // one line
    std::string_view misuse;     // follows the name in the error: "needs X Y"
    Outcome (*handler)(ScriptDriver& driver, std::istringstream& arguments);
  };
  static std::span<const Command> commands();
  // One line per command, the name and arguments aligned before the help.
  static std::string commandList();

  ScriptDriver(GameSession& session, platform::ScriptedNetworkInfo& network, std::ostream& out,
               ScriptHost* host = nullptr)
      : session_(session), network_(network), out_(out), host_(host) {}

  // Runs to the end or to the first failure; the message names the line.
  bool run(std::istream& script);
  bool runLine(const std::string& line);  // one command (tests use this too)
  const std::string& error() const { return error_; }
  bool quitRequested() const { return session_.lifecycle.closeRequested(); }

 private:
  Outcome fail(const std::string& message);
  Outcome tapPath(const std::string& path);
  Outcome expect(const std::string& what, const std::string& value);
  Outcome closeAdvert();
  void wait(platform::Millis ms);
  void tap(platform::Point stagePoint);
  void hold(platform::Point stagePoint, platform::Millis ms);
  void key(const std::string& name);
  void printState();

  GameSession& session_;
  platform::ScriptedNetworkInfo& network_;
  std::ostream& out_;
  ScriptHost* host_;
  std::string error_;
};

}  // namespace app
