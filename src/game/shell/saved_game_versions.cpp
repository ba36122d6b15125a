#include "game/shell/saved_game_versions.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/storage/record_reader.h"

namespace game {

using nlohmann::json;

namespace {

// One step per version: `step` reads a record of version `from` and leaves one that version
// from + 1 reads. A later change of the record adds its step at the end, saying there what
// it takes from the version before.
struct UpgradeStep {
  int from;
  void (*step)(json& record);
};
constexpr UpgradeStep kUpgradeSteps[] = {
    // 1 -> 2: every key reads as before; only the version key is new.
    {1, [](json&) {}},
};

constexpr bool stepsFollowEachOther() {
  for (std::size_t k = 0; k < std::size(kUpgradeSteps); ++k)
    if (kUpgradeSteps[k].from != static_cast<int>(k) + 1) return false;
  return static_cast<int>(std::size(kUpgradeSteps)) == kRecordVersion - 1;
}
static_assert(stepsFollowEachOther(), "one upgrade step from each version before kRecordVersion, in order");

// A whole number from 1 up, as parsed (unsigned) or as set in memory (signed).
std::optional<std::uint64_t> versionIn(const json& v) {
  if (v.is_number_unsigned() && v.get<std::uint64_t>() >= 1) return v.get<std::uint64_t>();
  if (v.is_number_integer() && v.get<std::int64_t>() >= 1) return static_cast<std::uint64_t>(v.get<std::int64_t>());
  return std::nullopt;
}

}  // namespace

std::optional<platform::KeyValueRecord::Refusal> upgradeRecord(json& record) {
  using Refusal = platform::KeyValueRecord::Refusal;
  std::uint64_t version = 1;
  if (const auto it = record.find(kRecordVersionKey); it != record.end()) {
    const std::optional<std::uint64_t> stored = versionIn(*it);
    if (!stored)
      return Refusal{"gives " + std::string(kRecordVersionKey) + " " + platform::shortForLog(*it) + ", which is no version"};
    version = *stored;
  }
  if (version > static_cast<std::uint64_t>(kRecordVersion))
    return Refusal{"is record version " + std::to_string(version) + ", newer than this game reads (" +
                       std::to_string(kRecordVersion) + ")",
                   "newer"};
  for (const UpgradeStep& upgrade : kUpgradeSteps) {
    if (static_cast<std::uint64_t>(upgrade.from) < version) continue;
    upgrade.step(record);
    record[kRecordVersionKey] = upgrade.from + 1;
  }
  return std::nullopt;
}

}  // namespace game
