/*
 * Carries text between C++ and the page's localStorage through small JavaScript functions. Each of
 * them catches what the browser throws and answers 0 or null instead, so the C++ wrappers below
 * see a refused or full storage as an ordinary result.
 */
#include "platform/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace platform::web {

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
// The one call that logs the browser's own reason. It is lost after this, since the caller gets
// only 0.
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

}  // namespace

std::optional<std::string> readItem(const std::string& key) {
  char* value = qb_storage_get(key.c_str());
  if (!value) return std::nullopt;
  std::string text(value);
  // The JavaScript side took this buffer with _malloc for this call alone, so it is freed here
  // once copied. An empty value still arrives as a one-byte buffer, which keeps it apart from a
  // missing key.
  std::free(value);
  return text;
}

bool writeItem(const std::string& key, const std::string& value) { return qb_storage_set(key.c_str(), value.c_str()); }
bool hasItem(const std::string& key) { return qb_storage_has(key.c_str()); }
bool removeItem(const std::string& key) { return qb_storage_remove(key.c_str()); }

}  // namespace platform::web
