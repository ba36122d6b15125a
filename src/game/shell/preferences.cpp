#include "game/shell/preferences.h"

#include "game/shell/game_clock.h"
#include "platform/storage/record_reader.h"

namespace game {

using nlohmann::json;

namespace {

constexpr const char* kWhat = "preferences";
// Beyond any screen made: a larger number is no place a window was left.
constexpr std::int64_t kLargestCoordinate = 1 << 16;

bool isCoordinate(const json& j, std::int64_t least) {
  return j.is_number_integer() && j.get<std::int64_t>() >= least && j.get<std::int64_t>() <= kLargestCoordinate;
}

bool isWindowPlace(const json& j) {
  if (j.is_null()) return true;
  return j.is_object() && j.size() == 4 && j.contains("x") && isCoordinate(j["x"], -kLargestCoordinate) &&
         j.contains("y") && isCoordinate(j["y"], -kLargestCoordinate) && j.contains("width") &&
         isCoordinate(j["width"], 1) && j.contains("height") && isCoordinate(j["height"], 1);
}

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
  if (const json* place = in.take("window", isWindowPlace); place && !place->is_null())
    window_ = WindowPlace{(*place)["x"].get<int>(), (*place)["y"].get<int>(), (*place)["width"].get<int>(),
                          (*place)["height"].get<int>()};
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

void Preferences::setWindowPlace(const WindowPlace& place) {
  if (window_ == place) return;
  window_ = place;
  write();
}

// Every value from the fields, so a refused one is replaced by what the game now holds; a
// failed write is logged by the record, told to onWriteFailed, and the choices still hold
// for this run.
void Preferences::write() {
  record_.set("bg_mut", bg_mut_);
  record_.set("ef_mut", ef_mut_);
  record_.set("best", best_ ? json(*best_) : json());
  record_.set("window", window_ ? json{{"x", window_->x}, {"y", window_->y}, {"width", window_->width},
                                       {"height", window_->height}}
                                : json());
  if (const std::error_code error = record_.flush(); error && onWriteFailed) onWriteFailed(error);
}

}  // namespace game
