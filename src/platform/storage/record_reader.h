#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/key_value_record.h"

namespace platform {

// A stored value as a log line shows it: ASCII, and short whatever the file held.
std::string shortForLog(const nlohmann::json& value);

// Reads checked values out of a record: a value of the wrong kind or range is refused and
// its field keeps what it held. Every refused key is named in one log line by report().
class RecordReader {
 public:
  using json = nlohmann::json;
  explicit RecordReader(const KeyValueRecord& record) : record_(record) {}
  const KeyValueRecord& record() const { return record_; }

  // The value under `key` when `ok` accepts it; null when it is missing or refused.
  template <class Check>
  const json* take(const char* key, Check ok) {
    const json* v = record_.get(key);
    if (!v) return nullptr;
    if (!ok(*v)) {
      refused_.push_back(key);
      return nullptr;
    }
    return v;
  }
  bool readInt(const char* key, int& out, std::int64_t min, std::int64_t max) {
    const json* v = take(key, [&](const json& j) {
      return j.is_number_integer() && j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
    });
    if (v) out = static_cast<int>(v->get<std::int64_t>());
    return v != nullptr;
  }
  bool readBool(const char* key, bool& out) {
    const json* v = take(key, [](const json& j) { return j.is_boolean(); });
    if (v) out = v->get<bool>();
    return v != nullptr;
  }
  // A number (integer or not) within [min, max].
  bool readNumber(const char* key, double& out, double min, double max) {
    const json* v = take(key, [&](const json& j) { return j.is_number() && j.get<double>() >= min && j.get<double>() <= max; });
    if (v) out = v->get<double>();
    return v != nullptr;
  }
  void refuse(const std::string& key) { refused_.push_back(key); }
  const std::vector<std::string>& refused() const { return refused_; }
  // An array stored with another length than the game's, of which what fits was taken.
  void tookWhatFits(const std::string& key, std::size_t stored, std::size_t current) {
    resized_.push_back(key + " (" + std::to_string(stored) + " stored, " + std::to_string(current) + " now)");
  }
  // One warning naming every refused key and one naming every array taken in part, each
  // prefixed with what the record is; nothing when all was well.
  void report(const std::string& what) const;

 private:
  const KeyValueRecord& record_;
  std::vector<std::string> refused_, resized_;
};

}  // namespace platform
