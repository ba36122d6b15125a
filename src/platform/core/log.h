#pragma once
#include <string_view>

namespace platform {

// Debug trace and warnings go to standard error; nothing parses them.
void logInfo(std::string_view message);
void logWarning(std::string_view message);

}  // namespace platform
