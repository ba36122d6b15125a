// The driver's script reader, against one live game on the virtual clock, kept from input
// to input. The host keeps each wait short, so that a run is about reading commands rather
// than ticking idle time. `shot` lines are passed over, as a fuzzer must not write files it
// names itself, and so are `quit` lines: a closed game would take nothing more. Every
// thousand inputs the game starts afresh: what a run of the game keeps (the pages opened,
// which `state` prints whole) would otherwise grow for the length of the fuzzing.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/script_driver.h"
#include "app/session.h"
#include "platform/audio/sound_service.h"

namespace {

namespace fs = std::filesystem;

// In memory where the system has it: the game's saves sync, and there that costs nothing.
fs::path scratchFolder(const std::string& name) {
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / (name + "-" + std::to_string(::getpid()));
}


class ShortWaits : public app::ScriptHost {
 public:
  static constexpr platform::Millis kLongestWait = 200;
  explicit ShortWaits(app::GameSession& session) : session_(session) {}
  void wait(platform::Millis ms) override { session_.advanceBy(std::min(ms, kLongestWait)); }
  void tap(platform::Point p) override { session_.tap(p); }
  void hold(platform::Point p, platform::Millis ms) override {
    session_.runtime.pointerDown(p);
    wait(ms);
    session_.runtime.pointerUp(p);
  }

 private:
  app::GameSession& session_;
};

struct Game {
  Game() {
    fs::remove_all(dir);
    app::SessionOptions options;
    options.dataDir = dir;
    session = std::make_unique<app::GameSession>(options, sound, network);
    host = std::make_unique<ShortWaits>(*session);
    driver = std::make_unique<app::ScriptDriver>(*session, network, out, host.get());
  }
  fs::path dir = scratchFolder("qb-script-fuzz");
  platform::SilentSound sound;
  platform::ScriptedNetworkInfo network;
  std::ostringstream out;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<ShortWaits> host;
  std::unique_ptr<app::ScriptDriver> driver;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr int kInputsPerGame = 1000;
  static std::unique_ptr<Game> live;
  static int inputs = 0;
  if (!live || ++inputs % kInputsPerGame == 0) {
    live.reset();
    live = std::make_unique<Game>();
  }
  Game& game = *live;
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(script, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "shot" || command == "quit") continue;
    game.driver->runLine(line);  // a refused line is the reader's answer too
  }
  game.out.str({});
  return 0;
}
