// The saved-record loader as a launch meets it: a file in the data folder opened as a
// record (checked and brought up to date, or set aside), every field read from it, the continue check, and the
// record written out again as a flush would.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/shell/my_var.h"
#include "game/shell/play_fields.h"
#include "game/shell/saved_game.h"
#include "platform/storage/key_value_record.h"

namespace fs = std::filesystem;

// In memory where the system has it: a sync there costs nothing.
fs::path scratchFolder(const std::string& name) {
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / (name + "-" + std::to_string(::getpid()));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path dir = scratchFolder("qb-record-fuzz");
  fs::create_directories(dir);
  const fs::path file = dir / "Quillbrook.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  {
    const auto record = game::SavedGame::openRecord(dir);
    game::MyVar m;
    game::PlayFields f;
    game::SavedGame::holdsAGame(*record);
    game::SavedGame::readFields(*record, m, f);
    (void)record->data().dump(1);
  }
  // A set-aside copy each run would pile up and slow every later one.
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
