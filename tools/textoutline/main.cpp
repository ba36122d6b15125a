// Mirrors the game's assets folder into the build, with the texts of its SVG pictures
// turned into outlines (text_outline.h). Only files newer than their copy, or than this
// tool, are written again; copies whose source is gone are removed.
//   textoutline SOURCE_DIR TARGET_DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/core/text_file.h"
#include "text_outline.h"

namespace fs = std::filesystem;

namespace {

// Written beside the target and renamed over it, so an interrupted build never leaves
// half a picture that looks up to date.
void writeAll(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  const fs::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + part.string());
  }
  fs::rename(part, file);
}

bool upToDate(const fs::path& source, const fs::path& target, fs::file_time_type tool) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(target, error);
  return !error && written >= fs::last_write_time(source) && written >= tool;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: textoutline SOURCE_DIR TARGET_DIR\n";
    return 2;
  }
  const fs::path source = argv[1], target = argv[2];
  std::error_code error;
  const fs::file_time_type tool = fs::last_write_time(fs::read_symlink("/proc/self/exe", error), error);
  std::set<fs::path> mirrored;
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = entry.path().lexically_relative(source);
      const fs::path copy = target / relative;
      mirrored.insert(relative);
      if (upToDate(entry.path(), copy, tool)) continue;
      try {
        const std::optional<std::string> content = platform::readTextFile(entry.path());
        if (!content) throw std::runtime_error("cannot read it");
        writeAll(copy, entry.path().extension() == ".svg" ? textoutline::outlineTexts(*content) : *content);
      } catch (const std::exception& e) {
        std::cerr << "textoutline: " << entry.path().string() << ": " << e.what() << "\n";
        return 1;
      }
    }
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target))
      if (entry.is_regular_file() && !mirrored.count(entry.path().lexically_relative(target)))
        stale.push_back(entry.path());
    for (const fs::path& file : stale) fs::remove(file);
  } catch (const fs::filesystem_error& e) {
    std::cerr << "textoutline: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
