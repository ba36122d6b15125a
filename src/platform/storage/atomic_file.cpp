/*
 * Replaces a file's content in one step and puts failures into words for the player. The text goes
 * to a temporary file beside the target, is flushed to disk, and only then takes the target's
 * name, so until the rename the old content stays in place. The first error met is the one
 * returned.
 */
#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeAll(int fd, std::string_view text) {
  std::size_t written = 0;
  // write may take fewer bytes than offered: if 4 of 10 go through, the next call starts at byte 4
  // and offers 6. EINTR means nothing was written, so the same part is tried again.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    written += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace

std::error_code writeFileAtomically(const fs::path& file, std::string_view text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return ec;
  // mkstemp opens with O_CREAT | O_EXCL under a name of its own: nothing planted at a
  // guessable name is followed or reused.
  std::string temp = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return lastError();
  ec = writeAll(fd, text);
  // Flushed before the rename; otherwise a power cut could leave the final name on content that
  // never reached the disk.
  if (!ec && ::fsync(fd) != 0) ec = lastError();
  // Closes even after a failure, so the descriptor is not leaked, but keeps an earlier error.
  if (::close(fd) != 0 && !ec) ec = lastError();
  if (!ec && ::rename(temp.c_str(), file.c_str()) != 0) ec = lastError();
  if (ec) ::unlink(temp.c_str());
  return ec;
}

std::string saveFailureInWords(std::error_code error) {
  switch (static_cast<std::errc>(error.value())) {
    case std::errc::read_only_file_system:
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
      return "the folder is read-only";
    case std::errc::no_space_on_device:
    case std::errc::file_too_large:
#ifdef __EMSCRIPTEN__
      return "the browser's storage is full or turned off";  // all a refused setItem tells
#else
      return "the disk is full";
#endif
    case std::errc::not_a_directory:
    case std::errc::file_exists:
      return "a file stands where its folder should be";
    case std::errc::is_a_directory:
      return "a folder stands where the save should be";
    default:
      return "the folder cannot be written";
  }
}

}  // namespace platform
