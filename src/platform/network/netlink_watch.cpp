/*
 * Subscribes to the kernel's link and address notices and reports only that some came, not what
 * they say. When the socket cannot be set up, fd_ is left negative and drain gives false, so the
 * owner can carry on without it.
 */
#include "platform/network/netlink_watch.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace platform {

NetlinkWatch::NetlinkWatch() {
  fd_ = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd_ < 0) {
    logWarning("network: no route netlink socket; network changes are seen only at checks");
    return;
  }
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    logWarning(std::string("network: cannot watch for changes: ") + std::strerror(errno));
    close(fd_);
    fd_ = -1;
  }
}

NetlinkWatch::~NetlinkWatch() {
  if (fd_ >= 0) close(fd_);
}

bool NetlinkWatch::drain() {
  if (fd_ < 0) return false;
  bool any = false;
  // The content is not looked at, so a message cut off at the buffer's size still counts.
  char buffer[8192];
  while (recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) > 0) any = true;
  return any;
}

}  // namespace platform
