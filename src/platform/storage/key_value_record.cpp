#include "platform/storage/key_value_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/text_file.h"

namespace platform {

namespace fs = std::filesystem;

KeyValueRecord::KeyValueRecord(fs::path dir, std::string name, std::string what)
    : dir_(std::move(dir)), file_(dir_ / (name + ".json")), what_(std::move(what)) {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  nlohmann::json parsed = nlohmann::json::parse(readTextFile(file_).value_or(""), nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object()) {
    data_ = std::move(parsed);
    return;
  }
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = file_;
    aside += ".damaged-" + std::to_string(n);
    if (fs::exists(aside, ec)) continue;
    fs::rename(file_, aside, ec);
    if (ec) {
      logWarning(what_ + " " + file_.string() + " is not readable and could not be set aside: " + ec.message());
    } else {
      setAside_ = aside;
      logWarning(what_ + " " + file_.string() + " is damaged; kept it as " + aside.string() +
                 " and started without it");
    }
    return;
  }
}

bool KeyValueRecord::flush() {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const std::string text = data_.dump(1);
  fs::path temp = file_;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logWarning("cannot write the " + what_ + " to " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  size_t written = 0;
  bool ok = true;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    written += static_cast<size_t>(n);
  }
  const int writeErrno = errno;
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok) {
    fs::rename(temp, file_, ec);
    ok = !ec;
  }
  if (!ok) {
    logWarning("cannot write the " + what_ + " to " + file_.string() + ": " +
               (ec ? ec.message() : std::string(std::strerror(writeErrno))));
    fs::remove(temp, ec);
  }
  return ok;
}

void KeyValueRecord::clear() {
  data_ = nlohmann::json::object();
  std::error_code ec;
  fs::remove(file_, ec);
  if (ec) logWarning("cannot remove the " + what_ + " " + file_.string() + ": " + ec.message());
}

}  // namespace platform
