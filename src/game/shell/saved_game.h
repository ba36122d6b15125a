#pragma once
#include <filesystem>
#include <memory>

#include "platform/storage/key_value_record.h"

namespace game {

class MainTimeline;
struct MyVar;
struct PlayFields;

// The saved game: the record "Quillbrook" and every place that writes, flushes, clears and
// reads it. Every flush writes the whole record from the live fields, so what is on disk is
// always one coherent moment of play.
class SavedGame {
 public:
  static constexpr const char* kRecordName = "Quillbrook";
  explicit SavedGame(MainTimeline& ads) : ads_(ads) {}

  // The record as a launch opens it: brought up to this game's version, or set aside when
  // it is damaged or newer (see saved_game_versions.h).
  static std::unique_ptr<platform::KeyValueRecord> openRecord(const std::filesystem::path& dataDir);

  platform::KeyValueRecord& record();  // opened on first use, kept for the run
  void saveFun();                      // the full save; nothing while the start routine has not run
  // Every key from the fields, then flush. Asked for inside an event, it is written once
  // when the event has finished, so the record holds the fields as the event left them.
  void writeAndFlush();
  void loadFun();                      // every field from its key, checked
  void writeLastFrame(int frame);      // without a flush
  void clear();
  // Continue is offered for a record that holds a game: "lastFrame" 4 to 10.
  bool offersContinue();

  // What a load takes from a record, apart from any running game: every field from its key,
  // checked, and whether it holds a game to continue.
  static void readFields(const platform::KeyValueRecord& record, MyVar& m, PlayFields& f);
  static bool holdsAGame(const platform::KeyValueRecord& record);

 private:
  void writeAll();
  void flushNow();
  MainTimeline& ads_;
  bool flushDue_ = false;
  std::unique_ptr<platform::KeyValueRecord> record_;
};

}  // namespace game
