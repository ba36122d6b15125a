#pragma once
#include <optional>
#include <string>

namespace platform::web {

// The page's localStorage. Every call fails softly: storage may be full, or refused
// (private browsing, blocked cookies).
std::optional<std::string> readItem(const std::string& key);
bool writeItem(const std::string& key, const std::string& value);
bool hasItem(const std::string& key);
bool removeItem(const std::string& key);

// A small file of the page's memory file system kept in localStorage under its path, for
// records that the desktop keeps as plain files (the rating answers).
class StoredFile {
 public:
  explicit StoredFile(std::string path) : path_(std::move(path)) {}
  void restore();  // before anyone reads the file
  void keepIfChanged();  // after every event

 private:
  std::string path_;
  std::optional<std::string> kept_;
};

}  // namespace platform::web
