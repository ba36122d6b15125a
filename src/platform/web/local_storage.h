#pragma once
#include <optional>
#include <string>

namespace platform::web {

// The page's localStorage. Every call fails softly: storage may be full, or refused
// (private browsing, blocked cookies).
std::optional<std::string> readItem(const std::string& key);
bool writeItem(const std::string& key, const std::string& value);
bool hasItem(const std::string& key);
bool removeItem(const std::string& key);

}  // namespace platform::web
