#include "platform/storage/record_reader.h"

#include "platform/core/log.h"

namespace platform {

void RecordReader::report(const std::string& what) const {
  if (refused_.empty()) return;
  std::string list;
  for (const auto& k : refused_) list += (list.empty() ? "" : ", ") + k;
  logWarning(what + ": kept start values for values that do not fit: " + list);
}

}  // namespace platform
