// A record in the browser (the saved game, the preferences): the same JSON text as on the
// desktop, kept in localStorage under the record's path. setItem replaces the whole value at once, so a
// failed write (storage full, storage refused) leaves the previous copy whole.
#include "platform/core/log.h"
#include "platform/storage/key_value_record.h"
#include "platform/web/local_storage.h"

namespace platform {

using web::hasItem;
using web::readItem;
using web::removeItem;
using web::writeItem;

KeyValueRecord::KeyValueRecord(std::filesystem::path dir, std::string name, std::string what)
    : dir_(std::move(dir)), file_(dir_ / (name + ".json")), what_(std::move(what)) {
  const std::string key = file_.string();
  const std::optional<std::string> text = readItem(key);
  if (!text) return;
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object()) {
    data_ = std::move(parsed);
    return;
  }
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = key + ".damaged-" + std::to_string(n);
    if (hasItem(aside)) continue;
    if (writeItem(aside, *text) && removeItem(key)) {
      setAside_ = aside;
      logWarning(what_ + " " + key + " is damaged; kept it as " + aside + " and started without it");
    } else {
      logWarning(what_ + " " + key + " is not readable and could not be set aside");
    }
    return;
  }
}

bool KeyValueRecord::flush() {
  if (writeItem(file_.string(), data_.dump(1))) return true;
  logWarning("cannot write the " + what_ + " to the browser's storage (" + file_.string() + ")");
  return false;
}

void KeyValueRecord::clear() {
  data_ = nlohmann::json::object();
  if (!removeItem(file_.string())) logWarning("cannot remove the " + what_ + " " + file_.string());
}

}  // namespace platform
