/*
 * Compares the present interface list, order included, with the last one; the first look only
 * records it.
 */
#include "platform/network/network_info.h"

namespace platform {

void NetworkInfo::refresh() {
  std::vector<std::pair<std::string, bool>> now;
  for (const auto& i : interfaces()) now.emplace_back(i.name, i.active);
  const bool changed = last_ && *last_ != now;
  last_ = std::move(now);
  if (changed) notify();
}

}  // namespace platform
