/*
 * Lists the system's interfaces by folding getifaddrs' entries, of which one name may have
 * several, into one per name, in the order first met.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include <map>

#include "platform/network/network_info.h"

namespace platform {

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
    // One entry that is up and running is enough; a name not met before starts as false.
    seen[a->ifa_name] = seen[a->ifa_name] || up;
  }
  freeifaddrs(all);
  for (const auto& name : order) list.push_back({name, seen[name]});
  return list;
}

}  // namespace platform
