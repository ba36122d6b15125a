#pragma once
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

// A named record of typed values that persists across runs: one JSON object on disk.
// Setting a key changes memory only; flush writes the whole record atomically (temporary
// file, sync, rename), so a failed or interrupted write leaves the previous copy whole.
class KeyValueRecord {
 public:
  // Why a stored record is not taken, and the word its set-aside copy is named after.
  struct Refusal {
    std::string problem;  // in words for the log, e.g. "is not JSON"
    std::string asideAs = "damaged";
  };
  // Sees a record read whole and well formed, and may bring it up to date in place; a
  // refusal has it set aside like a damaged file.
  using Check = std::function<std::optional<Refusal>(nlohmann::json& data)>;

  // Opens `<dir>/<name>.json`. A file that is not a record, one beyond the limits of
  // checked_json.h, or one `check` refuses, is set aside under another name (nothing is
  // deleted) and the record starts empty. `what` names the record in the log ("saved
  // game", "preferences").
  KeyValueRecord(std::filesystem::path dir, std::string name, std::string what, const Check& check = {});

  void set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }
  const nlohmann::json* get(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &*it;
  }
  const nlohmann::json& data() const { return data_; }
  // Empty on success; otherwise why the write failed (logged), and the stored copy is
  // unchanged.
  std::error_code flush();
  void clear();  // removes every key and the stored copy
  // Size of the record's data in bytes; 0 when it holds no keys.
  std::size_t size() const { return data_.empty() ? 0 : data_.dump().size(); }
  const std::filesystem::path& file() const { return file_; }
  const std::string& what() const { return what_; }
  // The file a refused record was moved to at open, if any.
  const std::filesystem::path& setAside() const { return setAside_; }

 private:
  void setAsideAtOpen(const Refusal& why);
  // The name a refused copy is kept under: the first `<file>.<asideAs>-N` not yet taken.
  template <class Taken>
  static std::string freeAsideName(const std::string& file, const std::string& asideAs, Taken taken) {
    for (unsigned long n = 1;; ++n) {
      std::string aside = file + "." + asideAs + "-" + std::to_string(n);
      if (!taken(aside)) return aside;
    }
  }
  std::filesystem::path dir_, file_, setAside_;
  std::string what_;
  // Why a refused file could not be moved aside; while set, it is never written over.
  std::error_code keepDamaged_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace platform
