/*
 * Moves the saved fields between the live structs and the key-value record. Two templates walk the
 * fields, one over the MyVar tables and one over a written-out list, and pass each key with its
 * field and limits to a walker. FieldWriter stores what it is given; FieldReader checks the stored
 * value first. Because save and load share the walk, a new kind of field needs a method of the
 * same name and parameter order in both classes.
 */
#include "game/shell/saved_game_fields.h"

#include <algorithm>
#include <set>

#include "game/ads/adverts_and_prompts.h"
#include "game/inventory/inventory_bar.h"
#include "game/shell/game_clock.h"
#include "game/shell/my_var.h"
#include "game/shell/play_fields.h"

namespace game {

using nlohmann::json;

namespace {

enum class ClockPart { Minutes, Seconds };

// Every MyVar field of each saved kind, from its table.
template <class Fields, class Walk>
void walkMyVar(Fields& m, Walk& walk) {
  // Fields is deduced as const MyVar on a save and as plain MyVar on a load, so the same member
  // pointers give read-only access to one walker and writable access to the other.
  for (int i = 0; i < kMyVarIntCount; ++i)
    walk.whole(kMyVarInts[i].key, m.*kMyVarInts[i].member, kMyVarInts[i].min, kMyVarInts[i].max);
  for (int i = 0; i < kMyVarNumberCount; ++i)
    walk.number(kMyVarNumbers[i].key, m.*kMyVarNumbers[i].member, kMyVarNumbers[i].min, kMyVarNumbers[i].max);
  for (int i = 0; i < kMyVarBoolCount; ++i) walk.truth(kMyVarBools[i].key, m.*kMyVarBools[i].member);
  for (int i = 0; i < kMyVarFlagCount; ++i) walk.flags(kMyVarFlags[i].key, m.*kMyVarFlags[i].member);
  for (int i = 0; i < kMyVarListCount; ++i) walk.fixedList(kMyVarLists[i].key, m.*kMyVarLists[i].member);
}

// The play-through fields the record carries, with what play can give each.
template <class Fields, class Walk>
void walkPlayFields(Fields& f, Walk& walk) {
  walk.whole("timerunss", f.timerunss, 0, GameClock::kMaxSeconds);
  walk.clockText("min", f.min, ClockPart::Minutes);
  walk.clockText("sec", f.sec, ClockPart::Seconds);
  walk.whole("score", f.score, 0, GameClock::kMaxScore);
  walk.number("timeCnt", f.timeCnt, 0, AdvertsAndPrompts::kSecondsBetweenInterstitials);
  walk.truth("gameStatus", f.gameStatus);
  walk.itemOrder("array", f.array);
  walk.whole("ans", f.ans, 0, InventoryBar::kItems);
  // Carried in the record only: play never changes them from their start values.
  walk.whole("ksk", f.ksk, 0, 0);
  walk.whole("objectTaken", f.objectTaken, 0, 0);
  walk.whole("gesec", f.gesec, 0, 0);
  walk.whole("sub", f.sub, 0, 0);
  walk.whole("mm", f.mm, 0, 0);
  walk.startValueOnly("clueArr", f.clueArr, PlayFields().clueArr);
  walk.startValueOnly("backArray", f.backArray, PlayFields().backArray);
  walk.startValueOnly("puzzlearry", f.puzzlearry, PlayFields().puzzlearry);
  walk.startValueOnly("arr", f.arr, PlayFields().arr);
  walk.frameLabel("pFrame", f.pFrame);
}

// The walker for a save. It takes the limits only to match FieldReader's calls and ignores them,
// so a value outside its range is still stored and is first checked at the next load.
class FieldWriter {
 public:
  explicit FieldWriter(platform::KeyValueRecord& record) : record_(record) {}
  void whole(const char* key, int value, int, int) { record_.set(key, value); }
  void number(const char* key, double value, double, double) { record_.set(key, value); }
  void truth(const char* key, bool value) { record_.set(key, value); }
  void flags(const char* key, const FlagArray& value) { record_.set(key, value.toJson()); }
  void fixedList(const char* key, const ItemList& value) { record_.set(key, value.toJson()); }
  void clockText(const char* key, const std::string& value, ClockPart) { record_.set(key, value); }
  void itemOrder(const char* key, const std::vector<int>& value) { record_.set(key, value); }
  void startValueOnly(const char* key, const json& value, const json&) { record_.set(key, value); }
  void frameLabel(const char* key, const std::optional<std::string>& value) {
    // An unset label is stored as null, not left out, so a load can tell "no label" from a missing
    // key.
    record_.set(key, value ? json(*value) : json());
  }

 private:
  platform::KeyValueRecord& record_;
};

// The clock's minutes run to kMaxSeconds / 60; no frame label is longer than this.
constexpr int kMostMinutes = GameClock::kMaxSeconds / 60;
constexpr std::size_t kLongestFrameLabel = 32;

// "0" before the first counted second, then two digits of seconds below 60, or at least
// two digits of minutes up to what the clock can count.
bool isClockText(const json& j, ClockPart part) {
  if (!j.is_string()) return false;
  const bool seconds = part == ClockPart::Seconds;
  const std::string& s = j.get_ref<const std::string&>();
  if (s == "0") return true;
  const std::size_t most = seconds ? 2 : std::to_string(kMostMinutes).size();
  // Length and digits are checked before std::stoi, which would throw on text without digits or on
  // a number too big for int. For seconds, "07" and "59" pass, "7" fails on length and "75" on the
  // limit below.
  if (s.size() < 2 || s.size() > most || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::stoi(s) < (seconds ? 60 : kMostMinutes + 1);
}

class FieldReader {
 public:
  explicit FieldReader(platform::RecordReader& in) : in_(in) {}
  void whole(const char* key, int& field, int min, int max) { in_.readInt(key, field, min, max); }
  void number(const char* key, double& field, double min, double max) { in_.readNumber(key, field, min, max); }
  void truth(const char* key, bool& field) { in_.readBool(key, field); }
  void flags(const char* key, FlagArray& field) {
    // A missing key is not a refusal: the field keeps what it held. The same holds for the fixed
    // lists and the item order below.
    const json* v = in_.record().get(key);
    if (!v) return;
    switch (field.assign(*v)) {
      case FlagArray::Taken::All:
        break;
      case FlagArray::Taken::WhatFits:
        in_.tookWhatFits(key, v->size(), static_cast<std::size_t>(field.size()));
        break;
      case FlagArray::Taken::Nothing:
        in_.refuse(key);
        break;
    }
  }
  // The fixed number lists never change in play: a stored copy must match them.
  void fixedList(const char* key, const ItemList& field) {
    // The field is const here, so nothing is loaded: a copy that differs is reported and the
    // built-in list stays in use.
    if (const json* v = in_.record().get(key); v && *v != field.toJson()) in_.refuse(key);
  }
  void clockText(const char* key, std::string& field, ClockPart part) {
    if (const json* v = in_.take(key, [part](const json& j) { return isClockText(j, part); })) field = *v;
  }
  // Known item numbers, each once, no more than the bar holds; the rest are dropped.
  void itemOrder(const char* key, std::vector<int>& field) {
    const json* v = in_.take(key, [](const json& j) { return j.is_array(); });
    if (!v) return;
    std::vector<int> order;
    std::set<int> seen;
    bool dropped = false;
    for (const auto& e : *v) {
      // The range is tested on 64 bits before the number is narrowed to int, so a huge stored
      // value cannot wrap round to a valid item number.
      const bool known = e.is_number_integer() && e.get<std::int64_t>() >= 1 &&
                         e.get<std::int64_t>() <= InventoryBar::kItems;
      // The order of the tests matters: an unknown entry never reaches the cast or the set, and
      // insert() both records a number and tells whether it was there before. With at least five
      // known items and two slots, [3, 3, 0, 5] loads as 3, 5; the second 3 and the 0 are dropped.
      if (!known || !seen.insert(static_cast<int>(e.get<std::int64_t>())).second ||
          static_cast<int>(order.size()) >= InventoryBar::kSlots) {
        dropped = true;
        continue;
      }
      order.push_back(static_cast<int>(e.get<std::int64_t>()));
    }
    if (dropped) in_.refuse(std::string(key).append(" (some entries)"));
    // The cleaned list replaces the old one even when entries were dropped, and an empty array
    // empties it. A value that is no array has already returned above, leaving the field alone.
    field = std::move(order);
  }
  // Play writes these and never fills them: anything but their start value is foreign.
  void startValueOnly(const char* key, json& field, const json& start) {
    // The accepted value equals the start value, so this also puts back a field that held
    // something else before the load.
    if (const json* v = in_.take(key, [&](const json& j) { return j == start; })) field = *v;
  }
  void frameLabel(const char* key, std::optional<std::string>& field) {
    // Null is accepted and clears the field, while an over-long string or another kind of value
    // leaves it unchanged. The length is counted in bytes.
    if (const json* v = in_.take(key, [](const json& j) {
          return j.is_null() || (j.is_string() && j.get_ref<const std::string&>().size() <= kLongestFrameLabel);
        }))
      field = v->is_string() ? std::optional<std::string>(v->get<std::string>()) : std::nullopt;
  }

 private:
  platform::RecordReader& in_;
};

}  // namespace

// Only sets the keys; the flush is left to SavedGame::flushNow.
void writeSavedFields(const MyVar& m, const PlayFields& f, platform::KeyValueRecord& record) {
  FieldWriter writer(record);
  walkMyVar(m, writer);
  walkPlayFields(f, writer);
}

// Checks each key by itself and does not reset the structs first. Rules that tie fields together,
// such as a close-up belonging to its room, are applied afterwards by SavedGame::readFields.
void readSavedFields(platform::RecordReader& in, MyVar& m, PlayFields& f) {
  FieldReader reader(in);
  walkMyVar(m, reader);
  walkPlayFields(f, reader);
}

}  // namespace game
