/*
 * Builds the quoted copy byte by byte, so the result is printable ASCII only.
 */
#include "platform/core/log_quote.h"

namespace platform {

std::string quotedForLog(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out = "\"";
  // Unsigned, so bytes from 0x80 up give a hex index of 0 to 15, never a negative one.
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace platform
