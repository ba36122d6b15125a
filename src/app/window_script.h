#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/script_driver.h"

namespace app {

// Plays a driver script in the real window: waits pass in real time and taps go through
// the window's event queue, so they are handled, drawn and timed like the player's own.
class WindowScript : public ScriptHost {
 public:
  // A press (down) or release at a stage point, sent through the window's event queue.
  using SendPointer = std::function<void(platform::Point stagePoint, bool down)>;
  WindowScript(GameSession& session, platform::ScriptedNetworkInfo& network, std::vector<std::string> lines,
               SendPointer sendPointer);

  // Runs the lines due at `now`. It stops after a tap so the tap is handled and drawn
  // before the next line looks at the result.
  void step(platform::Millis now);
  // When the next line is due, or nothing while a tap is on its way or the script is over.
  std::optional<platform::Millis> nextDeadline() const;
  // Over once every line has run and a last wait has passed.
  bool over() const { return failed_ || (next_ >= lines_.size() && now_ >= resumeAt_ && !heldAt_); }
  bool failed() const { return failed_; }
  const std::string& error() const { return driver_.error(); }

  void wait(platform::Millis ms) override { resumeAt_ = now_ + ms; }
  void tap(platform::Point stagePoint) override;
  // The press goes now, the release once `ms` have passed.
  void hold(platform::Point stagePoint, platform::Millis ms) override;

 private:
  ScriptDriver driver_;
  std::vector<std::string> lines_;
  SendPointer sendPointer_;
  std::optional<platform::Point> heldAt_;  // a hold's press, waiting for its release
  size_t next_ = 0;
  platform::Millis now_ = 0, resumeAt_ = 0;
  bool tapSent_ = false;
  bool failed_ = false;
};

// The lines of a script file, or nothing (and a logged reason) when it cannot be read.
std::optional<std::vector<std::string>> readScriptLines(const std::string& file);

}  // namespace app
