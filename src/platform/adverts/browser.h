#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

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
