#pragma once
#include <optional>

#include "platform/storage/key_value_record.h"

namespace game {

// The saved record carries the number of its layout under this key. A record without it
// was written before the number was (version 1) and reads as it always has.
inline constexpr const char* kRecordVersionKey = "recordVersion";
// Raised by every change that an older reader would misread: a key renamed, removed or
// given another meaning. Each raise adds its upgrade step in saved_game_versions.cpp.
inline constexpr int kRecordVersion = 2;

// Brings a stored record up to kRecordVersion in place, one step per version. A record of
// a newer version than this game knows is refused, to be set aside whole rather than
// misread or saved over: a later game can still take it back. A version that is no whole
// number from 1 up is refused as damaged.
std::optional<platform::KeyValueRecord::Refusal> upgradeRecord(nlohmann::json& record);

}  // namespace game
