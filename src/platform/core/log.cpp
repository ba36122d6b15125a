/*
 * Prints prefixed lines to standard error, passing each length explicitly because a string_view
 * need not end in a null.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform {

void logInfo(std::string_view message) {
  std::fprintf(stderr, "quillbrook: %.*s\n", static_cast<int>(message.size()), message.data());
}

void logWarning(std::string_view message) {
  std::fprintf(stderr, "quillbrook: warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace platform
