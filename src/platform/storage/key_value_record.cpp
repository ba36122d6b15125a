/*
 * Loads one JSON object at construction, serves it from memory and writes it back only on flush. A
 * refused file is renamed aside. If that rename fails, the kept error stops flush and clear from
 * touching the file for this object's lifetime.
 */
#include "platform/storage/key_value_record.h"

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/checked_json.h"

namespace platform {

namespace fs = std::filesystem;

// file_ is built from the member dir_, since the parameter is already moved from, so dir_ must
// stay declared first.
KeyValueRecord::KeyValueRecord(fs::path dir, std::string name, std::string what, const Check& check)
    : dir_(std::move(dir)), file_(dir_ / (name + ".json")), what_(std::move(what)) {
  std::optional<CheckedJson> read = readCheckedJsonFile(file_);
  if (!read) return;
  std::optional<Refusal> refused;
  // A parse problem keeps the default word: save.json becomes save.json.damaged-1, or damaged-2 if
  // that is taken.
  if (!read->ok())
    refused = Refusal{read->problem};
  else if (check)
    refused = check(read->object);
  if (refused)
    setAsideAtOpen(*refused);
  else
    data_ = std::move(read->object);
}

void KeyValueRecord::setAsideAtOpen(const Refusal& why) {
  std::error_code ec;
  // A name that cannot even be looked at counts as free: the rename then fails and says why.
  const fs::path aside = freeAsideName(file_.string(), why.asideAs, [&](const std::string& n) {
    // symlink_status does not follow links, so even a dangling link counts as taken and is not
    // replaced.
    const fs::file_type type = fs::symlink_status(n, ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
  });
  fs::rename(file_, aside, ec);
  if (ec) {
    logWarning(what_ + " " + file_.string() + " " + why.problem + " and could not be set aside (" +
               ec.message() + "); started without it and will not write over it");
    keepDamaged_ = ec;  // saving over it would lose it: the record stays in memory
    return;
  }
  setAside_ = aside;
  logWarning(what_ + " " + file_.string() + " " + why.problem + "; kept it as " + aside.string() +
             " and started without it");
}

std::error_code KeyValueRecord::flush() {
  if (keepDamaged_) {
    logWarning("the " + what_ + " is not written: its damaged file could not be set aside");
    return keepDamaged_;
  }
  const std::error_code ec = writeFileAtomically(file_, data_.dump(1));
  if (ec) logWarning("cannot write the " + what_ + " to " + file_.string() + ": " + ec.message());
  return ec;
}

void KeyValueRecord::clear() {
  // Memory is emptied even when the refused file has to stay on disk.
  data_ = nlohmann::json::object();
  if (keepDamaged_) return;
  std::error_code ec;
  fs::remove(file_, ec);
  if (ec) logWarning("cannot remove the " + what_ + " " + file_.string() + ": " + ec.message());
}

}  // namespace platform
