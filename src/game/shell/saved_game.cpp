#include "game/shell/saved_game.h"

#include "game/inventory/inventory_bar.h"
#include "game/navigation/room_table.h"
#include "game/shell/main_timeline.h"
#include "game/shell/saved_game_fields.h"
#include "game/shell/saved_game_versions.h"
#include "platform/core/log.h"
#include "platform/storage/record_reader.h"

namespace game {

using nlohmann::json;

std::unique_ptr<platform::KeyValueRecord> SavedGame::openRecord(const std::filesystem::path& dataDir) {
  return std::make_unique<platform::KeyValueRecord>(dataDir, kRecordName, "saved game", upgradeRecord);
}

platform::KeyValueRecord& SavedGame::record() {
  if (!record_) record_ = openRecord(ads_.services.dataDir);
  return *record_;
}

void SavedGame::writeAll() {
  auto& r = record();
  const PlayFields& f = ads_.f;
  r.set(kRecordVersionKey, kRecordVersion);
  PlayFields saved = f;
  saved.array = ads_.bar.orderListWithPending();  // a take still on its way to the strip counts as made
  writeSavedFields(ads_.my, saved, r);
  // Run-time handles mean nothing once the app has ended; they are kept as names only.
  ItemClip* pressed = ads_.bar.anothermov.get();
  r.set("bgSndObj", json(f.once && !f.bg_mut ? "bgSound" : ""));
  r.set("gid", json(static_cast<std::uint64_t>(f.gid.value)));
  r.set("subSoundObj", json());
  r.set("anothermov", pressed ? json(pressed->name) : json());
  r.set("cleartimer", json());
  r.set("sizingMc", json());
  r.set("dummymovieclip", json());
}

void SavedGame::writeAndFlush() {
  // The first request in an event schedules the flush; later ones return here and share it.
  if (flushDue_) return;
  flushDue_ = true;
  ads_.runtime().atEventEnd([this] { flushNow(); }, ads_.watch());
}

void SavedGame::flushNow() {
  if (!flushDue_) return;  // cleared since it was asked for
  flushDue_ = false;
  writeAll();
  // A failed write is logged by the record; the player is told once, and play goes on.
  if (const std::error_code error = record().flush()) ads_.saveNotice.writeFailed(error);
}

void SavedGame::saveFun() {
  if (!ads_.f.once) return;
  writeAndFlush();
}

void SavedGame::writeLastFrame(int frame) { record().set("lastFrame", frame); }

void SavedGame::clear() {
  flushDue_ = false;  // a flush asked for earlier in this event must not bring the game back
  record().clear();
}

bool SavedGame::offersContinue() { return holdsAGame(record()); }

void SavedGame::loadFun() { readFields(record(), ads_.my, ads_.f); }

bool SavedGame::holdsAGame(const platform::KeyValueRecord& r) {
  if (r.size() == 0) return false;
  int frame = 0;
  platform::RecordReader in(r);
  if (!in.readInt("lastFrame", frame, MainTimeline::kFirstRoom, MainTimeline::kEndPage) && r.get("lastFrame")) {
    platform::logWarning("saved game: lastFrame " + platform::shortForLog(*r.get("lastFrame")) +
                         " is not a whole number from " + std::to_string(MainTimeline::kFirstRoom) + " to " +
                         std::to_string(MainTimeline::kEndPage) + "; continue is not offered");
  }
  return frame != 0;
}

void SavedGame::readFields(const platform::KeyValueRecord& r, MyVar& m, PlayFields& f) {
  platform::RecordReader in(r);
  readSavedFields(in, m, f);

  // A close-up reopened on continue must be one of the saved room's own, opened from it.
  const RoomInfo* room = roomByFrame(m.lastFrame);
  if (m.downPressed && !(room && room->hasCloseUp(m.TopCount) && m.cframe == room->frame)) {
    in.refuse("downPressed/TopCount/cframe");
    m.downPressed = MyVar().downPressed;
    m.TopCount = MyVar().TopCount;
    m.cframe = MyVar().cframe;
  }
  if (!m.downPressed && !(room && room->hasCloseUp(m.TopCount))) m.TopCount = MyVar().TopCount;
  if (!roomByFrame(m.cframe)) m.cframe = room ? room->frame : MyVar().cframe;

  f.once = false;

  in.report("saved game");
}

}  // namespace game
