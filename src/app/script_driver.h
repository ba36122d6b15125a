#pragma once
#include <istream>
#include <sstream>
#include <ostream>
#include <string>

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

// Runs driver scripts against a session: one command per line, '#' starts a comment.
//   wait MS | tap PATH | tapxy X Y | hold X Y MS | move X Y | key NAME | background | foreground | quit
//   network on|off | expect WHAT VALUE | state | shot FILE.png
//   adverts supported|unsupported|fill|nofill | advert close
class ScriptDriver {
 public:
  ScriptDriver(GameSession& session, platform::ScriptedNetworkInfo& network, std::ostream& out,
               ScriptHost* host = nullptr)
      : session_(session), network_(network), out_(out), host_(host) {}

  // Runs to the end or to the first failure; the message names the line.
  bool run(std::istream& script);
  bool runLine(const std::string& line);  // one command (tests use this too)
  const std::string& error() const { return error_; }
  bool quitRequested() const { return session_.lifecycle.closeRequested(); }

 private:
  bool fail(const std::string& message);
  bool tapPath(const std::string& path);
  bool expect(const std::string& what, const std::string& value);
  bool advertCommand(const std::string& command, std::istringstream& in);
  void tap(platform::Point stagePoint);
  void hold(platform::Point stagePoint, platform::Millis ms);

  GameSession& session_;
  platform::ScriptedNetworkInfo& network_;
  std::ostream& out_;
  ScriptHost* host_;
  std::string error_;
};

}  // namespace app
