#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/storage/key_value_record.h"

namespace game {

// Where the player last left the desktop window, in screen pixels.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowPlace&) const = default;
};

// The player's own choices and record, kept beside the saved game in a record of their
// own: the music and effects switches, the best escape time and the desktop window's place. The saved game is cleared
// by every new game; these outlive it. Read once at launch, written as soon as they change.
class Preferences {
 public:
  static constexpr const char* kRecordName = "preferences";
  explicit Preferences(const std::filesystem::path& dataDir);

  bool musicOff() const { return bg_mut_; }
  bool effectsOff() const { return ef_mut_; }
  void setSoundSwitches(bool musicOff, bool effectsOff);

  // The shortest escape so far, in counted seconds; none before the first.
  std::optional<int> bestSeconds() const { return best_; }
  // A game escaped in `seconds`: true when it is the first or beats the best so far.
  bool recordEscape(int seconds);

  // None until the player has moved or sized the window; whether it fits the screens now is
  // for the window to judge.
  const std::optional<WindowPlace>& windowPlace() const { return window_; }
  void setWindowPlace(const WindowPlace& place);

  std::function<void(std::error_code)> onWriteFailed;

 private:
  void write();
  platform::KeyValueRecord record_;
  bool bg_mut_ = false, ef_mut_ = false;
  std::optional<int> best_;
  std::optional<WindowPlace> window_;
};

}  // namespace game
