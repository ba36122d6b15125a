/*
 * Turns what a RecordReader gathered into at most two warnings, and shortens stored values for log
 * lines.
 */
#include "platform/storage/record_reader.h"

#include "platform/core/log.h"

namespace platform {

namespace {

std::string commaList(const std::vector<std::string>& items) {
  std::string list;
  for (const auto& item : items) list += (list.empty() ? "" : ", ") + item;
  return list;
}

}  // namespace

std::string shortForLog(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', true);
  // The dump is escaped to ASCII, so the cut splits no UTF-8 character: 50 bytes become 37 plus
  // three dots, 40 in all.
  if (text.size() > 40) text.replace(37, std::string::npos, "...");
  return text;
}

void RecordReader::report(const std::string& what) const {
  if (!refused_.empty()) logWarning(what + ": kept start values for values that do not fit: " + commaList(refused_));
  if (!resized_.empty())
    logWarning(what + ": arrays of another length, took the elements that fit and kept start values for the rest: " +
               commaList(resized_));
}

}  // namespace platform
