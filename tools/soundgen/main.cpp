// soundgen OUT_DIR: writes the game's library sounds as WAV files named after them.

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "sounds.h"
#include "wav.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // Missing parents are made too, and a folder that already exists is no error, so repeated runs
  // work.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  // Every sound is rendered before the first file is written.
  for (const soundgen::Sound& s : soundgen::makeAll()) {
    const std::filesystem::path file = dir / (s.name + ".wav");
    const auto bytes = soundgen::encodeWav(soundgen::toPcm16(s.samples), soundgen::kRate);
    // The first failure ends the run, leaving the files written before it in place.
    if (!soundgen::writeFile(file.string(), bytes)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
