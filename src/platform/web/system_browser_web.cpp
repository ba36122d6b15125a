#include <emscripten.h>

#include "platform/adverts/browser.h"

namespace platform {

namespace {

// clang-format off
EM_JS(void, qb_window_open, (const char* address), {
  const opened = window.open(UTF8ToString(address), "_blank", "noopener");
  if (!opened) console.warn("the browser did not open " + UTF8ToString(address));
});
// clang-format on

}  // namespace

void SystemBrowser::launch(const std::string& address) {
  // The shipped pages live beside the game on the same site.
  const std::string shipped = policy().shippedPage("");
  if (address.rfind(shipped, 0) == 0) {
    qb_window_open(("docs/" + address.substr(shipped.size())).c_str());
    return;
  }
  qb_window_open(address.c_str());
}

}  // namespace platform
