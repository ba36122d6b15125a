/*
 * Turns the command line into one set of options, then plays the game in a window or, with
 * --headless, runs a script without window or sound. The default folders are filled in first, so
 * an option given replaces them. A command line it cannot use ends with status 2, a failed run
 * with 1.
 */
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/data_location.h"
#include "app/desktop_app.h"
#include "app/script_driver.h"
#include "platform/audio/sound_service.h"

namespace {

void printUsage(std::ostream& out) {
  out << "usage: quillbrook [--data-dir DIR] [--settings FILE] [--window WxH] [--script FILE]\n"
         "                  [--latency-log FILE]\n"
         "       quillbrook --headless [--data-dir DIR] [--settings FILE] --script FILE|-\n"
         "       quillbrook --help\n";
}

int usage() {
  printUsage(std::cerr);
  return 2;
}

int help() {
  printUsage(std::cout);
  std::cout << "\nscript commands (one a line, # starts a comment):\n" << app::ScriptDriver::commandList();
  return 0;
}

// The driver works on the session and network made here, so they are declared first and outlive
// it. A script that cannot be opened and one that fails both give 1, with the reason on stderr so
// that stdout holds only the driver's output.
int runHeadless(const app::SessionOptions& options, const std::string& scriptFile) {
  platform::SilentSound sound;
  platform::ScriptedNetworkInfo network;
  app::GameSession session(options, sound, network);
  app::ScriptDriver driver(session, network, std::cout);
  bool ok = false;
  if (scriptFile == "-") {
    ok = driver.run(std::cin);
  } else {
    std::ifstream in(scriptFile);
    if (!in) {
      std::cerr << "quillbrook: cannot read script " << scriptFile << "\n";
      return 1;
    }
    ok = driver.run(in);
  }
  if (!ok) std::cerr << "quillbrook: " << driver.error() << "\n";
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  app::DesktopOptions desktop;
  desktop.session.dataDir = app::defaultDataDir();
  const app::GameData data = app::locateGameData(app::runningExecutable());
  desktop.session.assetsDir = data.assetsDir;
  desktop.soundsDir = data.soundsDir;
  desktop.iconFile = data.iconFile;
  bool headless = false;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument and moves i past it, or gives null at the end of the line. The
    // argument is taken whatever it looks like: "--script --headless" names a script called
    // "--headless".
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--help") {
      return help();
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (!v) return usage();
      desktop.session.dataDir = v;
    } else if (arg == "--settings") {
      const char* v = value();
      if (!v) return usage();
      desktop.session.settingsFile = v;
    } else if (arg == "--script") {
      const char* v = value();
      if (!v) return usage();
      script = v;
    } else if (arg == "--window") {
      const char* v = value();
      // The null test must come before sscanf reads v. "480x800" fills both numbers, "480" only
      // one and is refused; the smallest size, 48 x 80, is a tenth of the stage each way.
      if (!v || std::sscanf(v, "%dx%d", &desktop.width, &desktop.height) != 2 || desktop.width < 48 ||
          desktop.height < 80)
        return usage();
    } else if (arg == "--latency-log") {
      const char* v = value();
      if (!v) return usage();
      desktop.latencyLog = v;
    } else if (arg == "--exit-after-first-frame") {
      desktop.exitAfterFirstFrame = true;
    } else {
      return usage();
    }
  }
  // Headless play has no other source of input, so it needs a script; in a window the script may
  // be empty. --window and --latency-log are accepted but play no part here.
  if (headless) return script.empty() ? usage() : runHeadless(desktop.session, script);
  desktop.script = script;
  return app::runDesktop(desktop);
}
