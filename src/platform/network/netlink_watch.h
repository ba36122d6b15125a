#pragma once

namespace platform {

// A route netlink socket that becomes readable when a link or an address changes, so the
// event loop can wait on it beside its other input instead of polling the interface list.
class NetlinkWatch {
 public:
  NetlinkWatch();
  ~NetlinkWatch();
  NetlinkWatch(const NetlinkWatch&) = delete;
  NetlinkWatch& operator=(const NetlinkWatch&) = delete;

  int fd() const { return fd_; }  // -1 when the system offers no such socket
  // Reads every waiting message; true if there was any.
  bool drain();

 private:
  int fd_ = -1;
};

}  // namespace platform
