/*
 * Decides which addresses may leave the game and hands the permitted ones to the platform's
 * opener. Browser::open asks AddressPolicy::allows first, and launch runs only after a yes. Web
 * addresses are judged on their text alone: scheme, length, characters and host. A file address is
 * decoded and resolved on disk, then compared with the shipped folder, which the constructor
 * resolved the same way.
 */
#include "platform/adverts/browser.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/core/log_quote.h"

namespace platform {

namespace {

// The part before the first colon in lower case, so "HTTPS:" counts as https. Without a colon it
// is empty, which matches no permitted scheme.
std::string lowerScheme(const std::string& address) {
  const size_t colon = address.find(':');
  if (colon == std::string::npos) return {};
  std::string scheme = address.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/'; }

std::string percentEncode(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// False on a malformed escape.
bool percentDecode(const std::string& in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out += in[i];
      continue;
    }
    // Two hex digits must follow: in "%4" i + 2 equals the size, so the escape is refused before
    // in[i + 2] is read.
    if (i + 2 >= in.size() || !std::isxdigit(static_cast<unsigned char>(in[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(in[i + 2])))
      return false;
    out += static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return out.find('\0') == std::string::npos;
}

bool withinLimits(const std::string& address) {
  return address.size() <= kMaxAddressBytes &&
         std::none_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// The host of "//user@host:port/…", without its user and port; empty when there is none.
std::string hostOf(const std::string& afterScheme) {
  std::string authority = afterScheme.substr(2, afterScheme.find_first_of("/?#", 2) - 2);
  if (const size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  // A bracketed IPv6 host keeps its colons. Without the closing bracket npos + 1 wraps to 0 and
  // the host comes out empty.
  if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool isWebAddress(const std::string& address) {
  const std::string scheme = lowerScheme(address);
  if (scheme != "https" && scheme != "http") return false;
  const std::string rest = address.substr(scheme.size() + 1);
  // The "//" test must stand before hostOf, whose substr(2) throws on a shorter rest, such as the
  // empty one "http:" leaves.
  return withinLimits(address) && rest.rfind("//", 0) == 0 && !hostOf(rest).empty();
}

AddressPolicy::AddressPolicy(std::filesystem::path shippedPages) {
  std::error_code ec;
  if (!shippedPages.empty()) root_ = std::filesystem::weakly_canonical(shippedPages, ec);
  // A folder that cannot be resolved leaves root_ empty, and allows then refuses every file
  // address.
  if (ec) root_.clear();
}

bool AddressPolicy::allows(const std::string& address) const {
  const std::string scheme = lowerScheme(address);
  if (scheme == "https" || scheme == "http") return isWebAddress(address);
  if (scheme != "file" || root_.empty() || !withinLimits(address) || address.compare(4, 3, "://") != 0) return false;
  std::string path;
  if (!percentDecode(address.substr(7), path) || path.empty() || path.front() != '/') return false;
  const size_t query = path.find_first_of("?#");
  if (query != std::string::npos) path.resize(query);
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  // Inside the shipped folder after every "..", link and duplicate slash is resolved.
  auto [end, _] = std::mismatch(root_.begin(), root_.end(), real.begin(), real.end());
  // Whole path components are compared, so with root /a/pages the path /a/pages2/x stops matching
  // at pages2 and is refused.
  return end == root_.end();
}

std::string AddressPolicy::shippedPage(const std::string& relative) const {
  return "file://" + percentEncode((root_ / relative).string());
}

bool Browser::open(const std::string& address) {
  if (!policy_.allows(address)) {
    logWarning("browser: refused to open " + quotedForLog(address.substr(0, 200)) +
               (address.size() > 200 ? "..." : "") + " (only http:, https: and the game's own pages)");
    return false;
  }
  launch(address);
  return true;
}

}  // namespace platform
