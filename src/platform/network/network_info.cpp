#include "platform/network/network_info.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <map>

namespace platform {

void NetworkInfo::refresh() {
  std::vector<std::pair<std::string, bool>> now;
  for (const auto& i : interfaces()) now.emplace_back(i.name, i.active);
  const bool changed = last_ && *last_ != now;
  last_ = std::move(now);
  if (changed) notify();
}

std::vector<NetworkInterface> SystemNetworkInfo::interfaces() const {
  std::vector<NetworkInterface> list;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return list;
  std::map<std::string, bool> seen;
  std::vector<std::string> order;
  for (ifaddrs* a = all; a; a = a->ifa_next) {
    if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
    const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    if (!seen.count(a->ifa_name)) order.push_back(a->ifa_name);
    seen[a->ifa_name] = seen[a->ifa_name] || up;
  }
  freeifaddrs(all);
  for (const auto& name : order) list.push_back({name, seen[name]});
  return list;
}

}  // namespace platform
