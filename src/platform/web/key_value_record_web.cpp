// A record in the browser (the saved game, the preferences, the rating counts): the same
// JSON text as on the desktop, kept in localStorage under the record's path and checked as
// a file is. setItem replaces the whole value at once, so a failed write (storage full,
// storage refused) leaves the previous copy whole.
#include "platform/core/log.h"
#include "platform/storage/checked_json.h"
#include "platform/storage/key_value_record.h"
#include "platform/web/local_storage.h"

namespace platform {

using web::hasItem;
using web::readItem;
using web::removeItem;
using web::writeItem;

KeyValueRecord::KeyValueRecord(std::filesystem::path dir, std::string name, std::string what, const Check& check)
    : dir_(std::move(dir)), file_(dir_ / (name + ".json")), what_(std::move(what)) {
  const std::optional<std::string> text = readItem(file_.string());
  if (!text) return;
  CheckedJson read = parseCheckedJson(*text);
  std::optional<Refusal> refused;
  if (!read.ok())
    refused = Refusal{read.problem};
  else if (check)
    refused = check(read.object);
  if (refused)
    setAsideAtOpen(*refused);
  else
    data_ = std::move(read.object);
}

void KeyValueRecord::setAsideAtOpen(const Refusal& why) {
  const std::string key = file_.string();
  const std::optional<std::string> text = readItem(key);
  const std::string aside = freeAsideName(key, why.asideAs, [](const std::string& n) { return hasItem(n); });
  if (text && writeItem(aside, *text) && removeItem(key)) {
    setAside_ = aside;
    logWarning(what_ + " " + key + " " + why.problem + "; kept it as " + aside + " and started without it");
  } else {
    keepDamaged_ = std::make_error_code(std::errc::no_space_on_device);
    logWarning(what_ + " " + key + " " + why.problem +
               " and could not be set aside; started without it and will not write over it");
  }
}

std::error_code KeyValueRecord::flush() {
  if (keepDamaged_) {
    logWarning("the " + what_ + " is not written: its damaged copy could not be set aside");
    return keepDamaged_;
  }
  if (writeItem(file_.string(), data_.dump(1))) return {};
  logWarning("cannot write the " + what_ + " to the browser's storage (" + file_.string() + ")");
  return std::make_error_code(std::errc::no_space_on_device);
}

void KeyValueRecord::clear() {
  data_ = nlohmann::json::object();
  if (keepDamaged_) return;
  if (!removeItem(file_.string())) logWarning("cannot remove the " + what_ + " " + file_.string());
}

}  // namespace platform
