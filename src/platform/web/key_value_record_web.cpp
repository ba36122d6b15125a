// The saved record in the browser: the same JSON text as on the desktop, kept in
// localStorage under the record's path. setItem replaces the whole value at once, so a
// failed write (storage full, storage refused) leaves the previous copy whole.
#include <emscripten.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/storage/key_value_record.h"

namespace platform {

namespace {

// clang-format off
EM_JS(char*, qb_storage_get, (const char* key), {
  let value = null;
  try { value = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { return 0; }
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});
EM_JS(int, qb_storage_set, (const char* key, const char* value), {
  try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; }
  catch (e) { console.warn("localStorage: " + e); return 0; }
});
EM_JS(int, qb_storage_has, (const char* key), {
  try { return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0; } catch (e) { return 0; }
});
EM_JS(int, qb_storage_remove, (const char* key), {
  try { window.localStorage.removeItem(UTF8ToString(key)); return 1; } catch (e) { return 0; }
});
// clang-format on

std::optional<std::string> readItem(const std::string& key) {
  char* value = qb_storage_get(key.c_str());
  if (!value) return std::nullopt;
  std::string text(value);
  std::free(value);
  return text;
}

}  // namespace

KeyValueRecord::KeyValueRecord(std::filesystem::path dir, std::string name)
    : dir_(std::move(dir)), file_(dir_ / (name + ".json")) {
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
    if (qb_storage_has(aside.c_str())) continue;
    if (qb_storage_set(aside.c_str(), text->c_str()) && qb_storage_remove(key.c_str())) {
      setAside_ = aside;
      logWarning("saved game " + key + " is not a saved game; kept it as " + aside + " and started without one");
    } else {
      logWarning("saved game " + key + " is not readable and could not be set aside");
    }
    return;
  }
}

const nlohmann::json* KeyValueRecord::get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? nullptr : &*it;
}

std::size_t KeyValueRecord::size() const { return data_.empty() ? 0 : data_.dump().size(); }

bool KeyValueRecord::flush() {
  if (qb_storage_set(file_.c_str(), data_.dump(1).c_str())) return true;
  logWarning("cannot save the game to the browser's storage (" + file_.string() + ")");
  return false;
}

void KeyValueRecord::clear() {
  data_ = nlohmann::json::object();
  if (!qb_storage_remove(file_.c_str())) logWarning("cannot remove the saved game " + file_.string());
}

}  // namespace platform
