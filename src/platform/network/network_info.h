#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/lifetime.h"

namespace platform {

struct NetworkInterface {
  std::string name;
  bool active = false;
};

// The interface list with an active flag each, and a notice when it changes.
class NetworkInfo {
 public:
  virtual ~NetworkInfo() = default;
  virtual bool supported() const = 0;
  virtual std::vector<NetworkInterface> interfaces() const = 0;
  // The handler is dropped once its owner is discarded: the list may outlive a game.
  void onChange(std::function<void()> handler, Watch owner) {
    handlers_.push_back({std::move(handler), std::move(owner)});
  }
  // Hosts call this to look again; it sends the change notice when the list changed.
  void refresh();

 protected:
  void notify() {
    std::erase_if(handlers_, [](const Handler& h) { return h.owner.expired(); });
    const auto now = handlers_;  // a handler may subscribe another
    for (const auto& h : now)
      if (!h.owner.expired()) h.fn();
  }

 private:
  struct Handler {
    std::function<void()> fn;
    Watch owner;
  };
  std::vector<Handler> handlers_;
  std::optional<std::vector<std::pair<std::string, bool>>> last_;
};

// The machine's real interfaces, loopback left out; in the browser, one interface that is
// up while navigator.onLine says so.
class SystemNetworkInfo : public NetworkInfo {
 public:
  bool supported() const override { return true; }
  std::vector<NetworkInterface> interfaces() const override;
};

// An interface list set by hand (tests, the headless driver's `network` command). Every
// change sends the change notice, as the system does.
class ScriptedNetworkInfo : public NetworkInfo {
 public:
  bool supported() const override { return supported_; }
  std::vector<NetworkInterface> interfaces() const override {
    return supported_ ? list_ : std::vector<NetworkInterface>{};
  }
  void setOnline(bool online) { set({{"net0", online}}, true); }
  // An interface list without any interface, or no interface information at all.
  void setEmpty() { set({}, true); }
  void setUnsupported() { set({}, false); }

 private:
  void set(std::vector<NetworkInterface> list, bool supported) {
    list_ = std::move(list);
    supported_ = supported;
    notify();
  }
  std::vector<NetworkInterface> list_{{"net0", true}};
  bool supported_ = true;
};

}  // namespace platform
