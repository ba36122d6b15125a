#include "game/shell/preferences.h"

#include "game/shell/game_clock.h"
#include "platform/storage/record_reader.h"

namespace game {

using nlohmann::json;

namespace {

constexpr const char* kWhat = "preferences";

}  // namespace

Preferences::Preferences(const std::filesystem::path& dataDir) : record_(dataDir, kRecordName, kWhat) {
  platform::RecordReader in(record_);
  in.readBool("bg_mut", bg_mut_);
  in.readBool("ef_mut", ef_mut_);
  // null: no game escaped yet.
  const json* best = in.take("best", [](const json& j) {
    return j.is_null() || (j.is_number_integer() && j.get<std::int64_t>() >= 0 &&
                           j.get<std::int64_t>() <= GameClock::kMaxSeconds);
  });
  if (best && !best->is_null()) best_ = static_cast<int>(best->get<std::int64_t>());
  in.report(kWhat);
}

void Preferences::setSoundSwitches(bool musicOff, bool effectsOff) {
  if (musicOff == bg_mut_ && effectsOff == ef_mut_) return;
  bg_mut_ = musicOff;
  ef_mut_ = effectsOff;
  write();
}

bool Preferences::recordEscape(int seconds) {
  if (best_ && *best_ <= seconds) return false;
  best_ = seconds;
  write();
  return true;
}

// Every value from the fields, so a refused one is replaced by what the game now holds; a
// failed write is logged by the record, told to onWriteFailed, and the choices still hold
// for this run.
void Preferences::write() {
  record_.set("bg_mut", bg_mut_);
  record_.set("ef_mut", ef_mut_);
  record_.set("best", best_ ? json(*best_) : json());
  if (const std::error_code error = record_.flush(); error && onWriteFailed) onWriteFailed(error);
}

}  // namespace game
