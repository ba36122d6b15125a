#pragma once
#include <string>
#include <string_view>

namespace platform {

// Text from outside (a settings key, an address) as one quoted line of the log: quotes,
// backslashes, control characters and bytes beyond ASCII escaped, so nothing read can
// start a log line of its own or pass for one.
std::string quotedForLog(std::string_view text);

}  // namespace platform
