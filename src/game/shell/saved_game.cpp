#include "game/shell/saved_game.h"

#include <algorithm>
#include <set>

#include "game/ads/adverts_and_prompts.h"
#include "game/inventory/inventory_bar.h"
#include "game/navigation/room_table.h"
#include "game/shell/ads.h"
#include "game/shell/saved_game_versions.h"
#include "platform/core/log.h"
#include "platform/storage/record_reader.h"

namespace game {

using nlohmann::json;

namespace {

// The whole-number play-through fields with the range play can give them: a value beyond
// it comes from no game and keeps the field's start value.
struct PlayIntField {
  const char* key;
  int PlayFields::*member;
  int min, max;
};
const PlayIntField kPlayInts[] = {
    {"timerunss", &PlayFields::timerunss, 0, GameClock::kMaxSeconds},
    {"score", &PlayFields::score, 0, GameClock::kMaxScore},
    // Carried in the record only; play never changes them from 0.
    {"ksk", &PlayFields::ksk, 0, 0},
    {"objectTaken", &PlayFields::objectTaken, 0, 0},
    {"gesec", &PlayFields::gesec, 0, 0},
    {"sub", &PlayFields::sub, 0, 0},
    {"mm", &PlayFields::mm, 0, 0},
    {"ans", &PlayFields::ans, 0, InventoryBar::kItems},
};

// The clock's minutes run to kMaxSeconds / 60; no frame label is longer than this.
constexpr int kMostMinutes = GameClock::kMaxSeconds / 60;
constexpr std::size_t kLongestFrameLabel = 32;

}  // namespace

std::unique_ptr<platform::KeyValueRecord> SavedGame::openRecord(const std::filesystem::path& dataDir) {
  return std::make_unique<platform::KeyValueRecord>(dataDir, kRecordName, "saved game", upgradeRecord);
}

platform::KeyValueRecord& SavedGame::record() {
  if (!record_) record_ = openRecord(ads_.services.dataDir);
  return *record_;
}

void SavedGame::writeAll() {
  auto& r = record();
  const MyVar& m = ads_.my;
  const PlayFields& f = ads_.f;
  r.set(kRecordVersionKey, kRecordVersion);
  for (int i = 0; i < kMyVarIntCount; ++i) r.set(kMyVarInts[i].key, m.*(kMyVarInts[i].member));
  for (int i = 0; i < kMyVarNumberCount; ++i) r.set(kMyVarNumbers[i].key, m.*(kMyVarNumbers[i].member));
  for (int i = 0; i < kMyVarBoolCount; ++i) r.set(kMyVarBools[i].key, m.*(kMyVarBools[i].member));
  for (int i = 0; i < kMyVarFlagCount; ++i) r.set(kMyVarFlags[i].key, (m.*(kMyVarFlags[i].member)).toJson());
  for (int i = 0; i < kMyVarListCount; ++i) r.set(kMyVarLists[i].key, (m.*(kMyVarLists[i].member)).toJson());
  r.set("array", ads_.bar.orderListWithPending());
  for (const PlayIntField& field : kPlayInts) r.set(field.key, f.*(field.member));
  r.set("min", f.min);
  r.set("sec", f.sec);
  r.set("timeCnt", f.timeCnt);
  r.set("gameStatus", f.gameStatus);
  r.set("clueArr", f.clueArr);
  r.set("backArray", f.backArray);
  r.set("puzzlearry", f.puzzlearry);
  r.set("arr", f.arr);
  r.set("pFrame", f.pFrame ? json(*f.pFrame) : json());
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
  if (!in.readInt("lastFrame", frame, Ads::kFirstRoom, Ads::kEndPage) && r.get("lastFrame")) {
    platform::logWarning("saved game: lastFrame " + platform::shortForLog(*r.get("lastFrame")) +
                         " is not a whole number from " + std::to_string(Ads::kFirstRoom) + " to " +
                         std::to_string(Ads::kEndPage) + "; continue is not offered");
  }
  return frame != 0;
}

namespace {

// "0" before the first counted second, then two digits of seconds below 60, or at least
// two digits of minutes up to what the clock can count.
bool isClockText(const json& j, bool seconds) {
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  if (s == "0") return true;
  const std::size_t most = seconds ? 2 : std::to_string(kMostMinutes).size();
  if (s.size() < 2 || s.size() > most || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::stoi(s) < (seconds ? 60 : kMostMinutes + 1);
}

}  // namespace

void SavedGame::readFields(const platform::KeyValueRecord& r, MyVar& m, PlayFields& f) {
  platform::RecordReader in(r);
  for (int i = 0; i < kMyVarIntCount; ++i)
    in.readInt(kMyVarInts[i].key, m.*(kMyVarInts[i].member), kMyVarInts[i].min, kMyVarInts[i].max);
  for (int i = 0; i < kMyVarNumberCount; ++i)
    in.readNumber(kMyVarNumbers[i].key, m.*(kMyVarNumbers[i].member), kMyVarNumbers[i].min, kMyVarNumbers[i].max);
  for (int i = 0; i < kMyVarBoolCount; ++i) in.readBool(kMyVarBools[i].key, m.*(kMyVarBools[i].member));
  for (int i = 0; i < kMyVarFlagCount; ++i) {
    const FlagField& field = kMyVarFlags[i];
    const json* v = r.get(field.key);
    if (!v) continue;
    FlagArray& flags = m.*(field.member);
    switch (flags.assign(*v)) {
      case FlagArray::Taken::All:
        break;
      case FlagArray::Taken::WhatFits:
        in.tookWhatFits(field.key, v->size(), static_cast<std::size_t>(flags.size()));
        break;
      case FlagArray::Taken::Nothing:
        in.refuse(field.key);
        break;
    }
  }
  // The fixed number lists never change in play: a stored copy must match them.
  for (int i = 0; i < kMyVarListCount; ++i) {
    const ListField& field = kMyVarLists[i];
    if (const json* v = r.get(field.key); v && *v != (m.*(field.member)).toJson()) in.refuse(field.key);
  }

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

  if (const json* v = in.take("array", [](const json& j) { return j.is_array(); })) {
    std::vector<int> order;
    std::set<int> seen;
    bool dropped = false;
    for (const auto& e : *v) {
      const bool known = e.is_number_integer() && e.get<std::int64_t>() >= 1 &&
                         e.get<std::int64_t>() <= InventoryBar::kItems;
      if (!known || !seen.insert(static_cast<int>(e.get<std::int64_t>())).second ||
          static_cast<int>(order.size()) >= InventoryBar::kSlots) {
        dropped = true;
        continue;
      }
      order.push_back(static_cast<int>(e.get<std::int64_t>()));
    }
    if (dropped) in.refuse("array (some entries)");
    f.array = std::move(order);
  }
  for (const PlayIntField& field : kPlayInts) in.readInt(field.key, f.*(field.member), field.min, field.max);
  if (const json* v = in.take("min", [](const json& j) { return isClockText(j, false); })) f.min = *v;
  if (const json* v = in.take("sec", [](const json& j) { return isClockText(j, true); })) f.sec = *v;
  in.readNumber("timeCnt", f.timeCnt, 0, AdvertsAndPrompts::kSecondsBetweenInterstitials);
  in.readBool("gameStatus", f.gameStatus);
  // Play writes these and never fills them: anything but their start value is foreign.
  if (const json* v = in.take("clueArr", [](const json& j) { return j == json::array({""}); })) f.clueArr = *v;
  auto isEmptyArray = [](const json& j) { return j == json::array(); };
  if (const json* v = in.take("backArray", isEmptyArray)) f.backArray = *v;
  if (const json* v = in.take("puzzlearry", isEmptyArray)) f.puzzlearry = *v;
  if (const json* v = in.take("arr", isEmptyArray)) {
    f.arr = *v;
    f.dummyarry = *v;
  }
  if (const json* v = in.take("pFrame", [](const json& j) {
        return j.is_null() || (j.is_string() && j.get_ref<const std::string&>().size() <= kLongestFrameLabel);
      }))
    f.pFrame = v->is_string() ? std::optional<std::string>(v->get<std::string>()) : std::nullopt;
  f.once = false;

  in.report("saved game");
}

}  // namespace game
