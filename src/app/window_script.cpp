/*
 * Feeds script lines to the driver as time passes in the real window. The driver reaches back
 * through wait, tap and hold, which set the resume time or the tap flag, and step reads both
 * before it runs another line.
 */
#include "app/window_script.h"

#include <fstream>
#include <iostream>

#include "platform/core/log.h"

namespace app {

WindowScript::WindowScript(GameSession& session, platform::ScriptedNetworkInfo& network,
                           std::vector<std::string> lines, SendPointer sendPointer)
    : driver_(session, network, std::cout, this), lines_(std::move(lines)), sendPointer_(std::move(sendPointer)) {}

void WindowScript::tap(platform::Point stagePoint) {
  sendPointer_(stagePoint, true);
  sendPointer_(stagePoint, false);
  tapSent_ = true;
}

void WindowScript::hold(platform::Point stagePoint, platform::Millis ms) {
  sendPointer_(stagePoint, true);
  heldAt_ = stagePoint;
  resumeAt_ = now_ + ms;
  tapSent_ = true;
}

void WindowScript::step(platform::Millis now) {
  now_ = now;
  tapSent_ = false;
  // A hold of 300 ms begun at 1000 is released by the first step at 1300 or later. The release
  // counts as a tap, so the next line waits for another step.
  if (heldAt_ && now_ >= resumeAt_) {
    sendPointer_(*heldAt_, false);
    heldAt_.reset();
    tapSent_ = true;
    return;
  }
  while (!over() && now_ >= resumeAt_ && !tapSent_ && !driver_.quitRequested()) {
    // Advancing first makes the number count from 1, as the log shows it. A failed line ends the
    // script, because over() then turns true.
    const size_t number = ++next_;
    if (!driver_.runLine(lines_[number - 1])) {
      failed_ = true;
      platform::logWarning("script line " + std::to_string(number) + ": " + driver_.error());
    }
  }
}

std::optional<platform::Millis> WindowScript::nextDeadline() const {
  if (over() || tapSent_) return std::nullopt;
  return resumeAt_;
}

std::optional<std::vector<std::string>> readScriptLines(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    platform::logWarning("cannot read script " + file);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace app
