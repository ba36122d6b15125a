#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Replaces `file` with `text` as one step: a fresh temporary file beside it (created new,
// never an existing file or a link planted there), written, synced and renamed over it.
// A failed or interrupted write leaves the previous copy whole and no temporary behind.
// The folder is made when missing. Returns the reason on failure, empty on success.
std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view text);

// Why progress cannot be saved, in a player's words ("the folder is read-only").
std::string saveFailureInWords(std::error_code error);

}  // namespace platform
