#include "game/shell/saved_game.h"

#include <algorithm>
#include <set>

#include "game/inventory/inventory_bar.h"
#include "game/navigation/room_table.h"
#include "game/shell/ads.h"
#include "platform/storage/record_reader.h"

namespace game {

using nlohmann::json;

platform::KeyValueRecord& SavedGame::record() {
  if (!record_) record_ = std::make_unique<platform::KeyValueRecord>(ads_.services.dataDir, kRecordName, "saved game");
  return *record_;
}

void SavedGame::writeAll() {
  auto& r = record();
  const MyVar& m = ads_.my;
  const PlayFields& f = ads_.f;
  for (int i = 0; i < kMyVarIntCount; ++i) r.set(kMyVarInts[i].key, m.*(kMyVarInts[i].member));
  for (int i = 0; i < kMyVarBoolCount; ++i) r.set(kMyVarBools[i].key, m.*(kMyVarBools[i].member));
  for (int i = 0; i < kMyVarFlagCount; ++i) r.set(kMyVarFlags[i].key, (m.*(kMyVarFlags[i].member)).toJson());
  for (int i = 0; i < kMyVarListCount; ++i) r.set(kMyVarLists[i].key, (m.*(kMyVarLists[i].member)).toJson());
  r.set("panelFrame", m.panelFrame);
  r.set("array", ads_.bar.orderListWithPending());
  r.set("timerunss", f.timerunss);
  r.set("min", f.min);
  r.set("sec", f.sec);
  r.set("score", f.score);
  r.set("timeCnt", f.timeCnt);
  r.set("gameStatus", f.gameStatus);
  r.set("clueArr", f.clueArr);
  r.set("backArray", f.backArray);
  r.set("puzzlearry", f.puzzlearry);
  r.set("arr", f.arr);
  r.set("ksk", f.ksk);
  r.set("objectTaken", f.objectTaken);
  r.set("gesec", f.gesec);
  r.set("sub", f.sub);
  r.set("mm", f.mm);
  r.set("ans", f.ans);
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
  record().flush();  // a failed write is logged by the record; play goes on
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

bool SavedGame::offersContinue() {
  auto& r = record();
  if (r.size() == 0) return false;
  const json* last = r.get("lastFrame");
  if (!last || !last->is_number_integer()) return false;
  const auto frame = last->get<std::int64_t>();
  return frame >= Ads::kFirstRoom && frame <= Ads::kEndPage;
}

namespace {

bool isClockText(const json& j, bool seconds) {
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  if (s == "0") return true;
  if (s.size() < 2 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return !seconds || (s.size() == 2 && s < "60");
}

}  // namespace

void SavedGame::loadFun() {
  auto& r = record();
  MyVar& m = ads_.my;
  PlayFields& f = ads_.f;
  platform::RecordReader in(r);
  for (int i = 0; i < kMyVarIntCount; ++i)
    in.readInt(kMyVarInts[i].key, m.*(kMyVarInts[i].member), kMyVarInts[i].min, kMyVarInts[i].max);
  for (int i = 0; i < kMyVarBoolCount; ++i) in.readBool(kMyVarBools[i].key, m.*(kMyVarBools[i].member));
  for (int i = 0; i < kMyVarFlagCount; ++i) {
    const FlagField& field = kMyVarFlags[i];
    if (const json* v = r.get(field.key); v && !(m.*(field.member)).assign(*v)) in.refuse(field.key);
  }
  // The fixed number lists never change in play: a stored copy must match them.
  for (int i = 0; i < kMyVarListCount; ++i) {
    const ListField& field = kMyVarLists[i];
    if (const json* v = r.get(field.key); v && *v != (m.*(field.member)).toJson()) in.refuse(field.key);
  }
  if (const json* v = in.take("panelFrame", [](const json& j) { return j.is_number(); }))
    m.panelFrame = v->get<double>();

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
  in.readInt("timerunss", f.timerunss, 0, GameClock::kMaxSeconds);
  if (const json* v = in.take("min", [](const json& j) { return isClockText(j, false); })) f.min = *v;
  if (const json* v = in.take("sec", [](const json& j) { return isClockText(j, true); })) f.sec = *v;
  in.readInt("score", f.score, 0, GameClock::kMaxScore);
  if (const json* v = in.take("timeCnt", [](const json& j) { return j.is_number() && j.get<double>() >= 0; }))
    f.timeCnt = v->get<double>();
  in.readBool("gameStatus", f.gameStatus);
  auto isArray = [](const json& j) { return j.is_array(); };
  if (const json* v = in.take("clueArr", [](const json& j) { return j == json::array({""}); })) f.clueArr = *v;
  if (const json* v = in.take("backArray", isArray)) f.backArray = *v;
  if (const json* v = in.take("puzzlearry", isArray)) f.puzzlearry = *v;
  if (const json* v = in.take("arr", isArray)) {
    f.arr = *v;
    f.dummyarry = *v;
  }
  for (auto [key, member] : {std::pair{"ksk", &PlayFields::ksk}, std::pair{"objectTaken", &PlayFields::objectTaken},
                             std::pair{"gesec", &PlayFields::gesec}, std::pair{"sub", &PlayFields::sub},
                             std::pair{"mm", &PlayFields::mm}})
    in.readInt(key, f.*member, -2147483647, 2147483647);
  in.readInt("ans", f.ans, 0, InventoryBar::kItems);
  if (const json* v = in.take("pFrame", [](const json& j) { return j.is_string() || j.is_null(); }))
    f.pFrame = v->is_string() ? std::optional<std::string>(v->get<std::string>()) : std::nullopt;
  f.once = false;

  in.report("saved game");
}

}  // namespace game
