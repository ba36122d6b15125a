#include <emscripten.h>

#include "platform/network/network_info.h"

namespace platform {

// The browser tells only whether it is online: one interface standing for the connection.
std::vector<NetworkInterface> SystemNetworkInfo::interfaces() const {
  const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
  return {{"browser", online}};
}

}  // namespace platform
