#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Longer addresses are refused: no page of ours needs one, and the opener's argument list
// has a limit of its own beyond which it fails without a word.
constexpr std::size_t kMaxAddressBytes = 8 * 1024;

// An http: or https: address with a host, at most kMaxAddressBytes, without control
// characters: what the settings accept and what the browser hands on. The one check of a
// web address, so that an address the settings keep is one that opens.
bool isWebAddress(const std::string& address);

// Which addresses may be opened: https: and http: anywhere, file: only inside the folder of
// pages shipped with the game. Everything else is refused.
class AddressPolicy {
 public:
  explicit AddressPolicy(std::filesystem::path shippedPages = {});
  bool allows(const std::string& address) const;
  // The file: address of a page inside the shipped folder ("walkthrough/index.html").
  std::string shippedPage(const std::string& relative) const;

 private:
  std::filesystem::path root_;
};

// Opens web pages outside the game. Refusals go to the log.
class Browser {
 public:
  explicit Browser(AddressPolicy policy) : policy_(std::move(policy)) {}
  virtual ~Browser() = default;
  // True when the address was handed on.
  bool open(const std::string& address);
  const AddressPolicy& policy() const { return policy_; }

 protected:
  virtual void launch(const std::string& address) = 0;

 private:
  AddressPolicy policy_;
};

// The system's opener: xdg-open on the desktop, started without a shell and not waited for;
// window.open in the browser.
class SystemBrowser : public Browser {
 public:
  using Browser::Browser;

 protected:
  void launch(const std::string& address) override;
};

// Remembers the addresses instead of opening them (tests, the headless driver).
class RecordingBrowser : public Browser {
 public:
  using Browser::Browser;
  std::vector<std::string> opened;

 protected:
  void launch(const std::string& address) override { opened.push_back(address); }
};

}  // namespace platform
