#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// A named record of typed values that persists across runs: one JSON object on disk.
// Setting a key changes memory only; flush writes the whole record atomically (temporary
// file, sync, rename), so a failed or interrupted write leaves the previous copy whole.
class KeyValueRecord {
 public:
  // Opens `<dir>/<name>.json`. A file that is not a record is set aside under another name
  // (nothing is deleted) and the record starts empty. `what` names the record in the log
  // ("saved game", "preferences").
  KeyValueRecord(std::filesystem::path dir, std::string name, std::string what);

  void set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }
  const nlohmann::json* get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
  }
  const nlohmann::json& data() const { return data_; }
  bool flush();  // false when the write failed; the stored copy is then unchanged
  void clear();  // removes every key and the stored copy
  // Size of the record's data in bytes; 0 when it holds no keys.
  std::size_t size() const { return data_.empty() ? 0 : data_.dump().size(); }
  const std::filesystem::path& file() const { return file_; }
  // The file a damaged record was moved to at open, if any.
  const std::filesystem::path& setAside() const { return setAside_; }

 private:
  std::filesystem::path dir_, file_, setAside_;
  std::string what_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace platform
