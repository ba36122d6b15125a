/*
 * Turns the live game into JSON for the script driver. stateDump gathers everything into one
 * object, queryState finds a single value by name, and servicesState covers the platform services.
 * The dump and the queries share the helpers for MyVar, Ads and the best time, so a key added
 * there appears in both. Null stands for "nothing" in a dump, while an empty optional from
 * queryState means that the name itself is unknown.
 */
#include "app/state_dump.h"

#include "game/ads/hints/hint_card.h"
#include "game/navigation/hotspot_clip.h"
#include "platform/display/text_field.h"

namespace app {

using nlohmann::json;

namespace {

// The tables pair each key with a pointer to a member, so a variable added to a table is dumped
// and can be queried without a change here. Flags and lists convert themselves through toJson.
json myVarJson(const game::MyVar& m) {
  json out = json::object();
  for (int i = 0; i < game::kMyVarIntCount; ++i) out[game::kMyVarInts[i].key] = m.*(game::kMyVarInts[i].member);
  for (int i = 0; i < game::kMyVarBoolCount; ++i) out[game::kMyVarBools[i].key] = m.*(game::kMyVarBools[i].member);
  for (int i = 0; i < game::kMyVarSessionBoolCount; ++i)
    out[game::kMyVarSessionBools[i].key] = m.*(game::kMyVarSessionBools[i].member);
  for (int i = 0; i < game::kMyVarFlagCount; ++i)
    out[game::kMyVarFlags[i].key] = (m.*(game::kMyVarFlags[i].member)).toJson();
  for (int i = 0; i < game::kMyVarListCount; ++i)
    out[game::kMyVarLists[i].key] = (m.*(game::kMyVarLists[i].member)).toJson();
  for (int i = 0; i < game::kMyVarNumberCount; ++i)
    out[game::kMyVarNumbers[i].key] = m.*(game::kMyVarNumbers[i].member);
  return out;
}

json adsJson(game::MainTimeline& ads) {
  const game::PlayFields& f = ads.f;
  // The JSON library makes an object of a braced list when each entry is a pair starting with a
  // string; one entry of another shape would turn the whole into an array. The keys are also the
  // names accepted after "Ads.".
  return {{"once", f.once},           {"gametimeStart", f.gametimeStart}, {"gameStatus", f.gameStatus},
          {"gametimePause", f.gametimePause}, {"timedeactive", f.timedeactive}, {"timeCnt", f.timeCnt},
          {"timerunss", f.timerunss}, {"min", f.min},   {"sec", f.sec},   {"score", f.score},
          {"array", f.array},         {"total", f.total}, {"bg_mut", f.bg_mut}, {"ef_mut", f.ef_mut},
          {"mutStart", f.mutStart},   {"adStatus", f.adStatus}, {"hasWifi", f.hasWifi},
          {"hasMobile", f.hasMobile}, {"ans", f.ans}};
}

// Null means that this object has no such property, and queryState relies on that. Frame and label
// exist for clips only.
json objectProperty(platform::DisplayObject& node, const std::string& prop) {
  if (prop == "visible") return node.visible;
  if (prop == "alpha") return node.alpha;
  if (prop == "x") return node.x;
  if (prop == "y") return node.y;
  if (platform::Clip* clip = node.asClip()) {
    if (prop == "frame") return clip->currentFrame();
    if (prop == "label") return clip->currentLabel();
  }
  // The kind is checked first because the static_cast below does no check of its own.
  if (prop == "text" && node.kind() == platform::DisplayObject::Kind::Text)
    return static_cast<platform::TextField&>(node).text;
  return nullptr;
}

json clipJson(platform::Clip* clip) {
  if (!clip) return nullptr;
  return {{"name", clip->name}, {"class", clip->className()}, {"label", clip->currentLabel()},
          {"frame", clip->currentFrame()}};
}

// The open close-up: what the hotspot shows inside it, or the hotspot itself.
platform::Clip* openCloseUp(game::MainTimeline& ads) {
  platform::Clip* spot = ads.MClip.get();
  // Frame 1 is taken as the closed state, and a hotspot that has left the stage does not count as
  // open either.
  if (!spot || spot->currentFrame() == 1 || !spot->onStage()) return nullptr;
  platform::Clip* content = spot->findClip("content");
  return content ? content : spot;
}

// As with the close-up, a panel on frame 1 counts as closed.
platform::Clip* openPage(game::MainTimeline& ads) {
  platform::Clip* panel = ads.findClip("panel");
  if (!panel || panel->currentFrame() == 1) return nullptr;
  return panel->findClip("page");
}

// With no best time yet this is null rather than 0, so a script can tell the two apart.
json bestJson(game::MainTimeline& ads) {
  const std::optional<int> best = ads.prefs.bestSeconds();
  return best ? json(*best) : json();
}

}  // namespace

json stateDump(game::MainTimeline& ads) {
  json arrows = json::array();
  // Only an arrow's own visible flag is read here, not that of its parents.
  for (const char* name : {"Right_btn", "Left_btn", "Up_btn", "Down_btn"})
    if (auto* arrow = platform::findByPath(ads, name); arrow && arrow->visible) arrows.push_back(name);
  // Stays null when no item is selected. Items are numbered from 1, and if several were selected
  // the highest number would be reported.
  json selected;
  for (int n = 1; n <= game::InventoryBar::kItems; ++n)
    if (game::ItemClip* item = ads.bar.item(n); item && item->selected()) selected = n;
  return {{"MyVar", myVarJson(ads.my)},
          {"Ads", adsJson(ads)},
          {"frame", ads.currentFrame()},
          {"label", ads.currentLabel()},
          {"orderList", ads.bar.orderListWithPending()},
          {"selectedItem", selected},
          {"hotspotMarks", ads.marks.count()},
          {"closeUp", clipJson(openCloseUp(ads))},
          {"panelPage", clipJson(openPage(ads))},
          {"arrows", arrows},
          {"inputLocked", !ads.inputEnabled()},
          {"best", bestJson(ads)},
          {"hint", game::shownHintJson(ads)}};
}

// Tries the fixed names first, then the MyVar. and Ads. prefixes, and last an object path with a
// property.
std::optional<json> queryState(game::MainTimeline& ads, const std::string& what) {
  if (what == "hotspotMarks") return json(ads.marks.count());
  // A bare frame answers with the label, whereas the "frame" key of stateDump holds the number.
  if (what == "frame") return json(ads.currentLabel());
  if (what == "best") return bestJson(ads);
  // Handles what follows the name: nothing gives the whole value, "[2]" gives the third element.
  // An index past the end gives the string "undefined", so a script can expect exactly that, while
  // an index on something that is no list gives no value.
  auto indexed = [](const json& value, const std::string& rest) -> std::optional<json> {
    if (rest.empty()) return value;
    if (rest.front() != '[' || rest.back() != ']') return std::nullopt;
    // stoul throws when the brackets hold no number; expect catches this and reports it.
    const size_t k = std::stoul(rest.substr(1, rest.size() - 2));
    if (!value.is_array()) return std::nullopt;
    return k < value.size() ? value[k] : json("undefined");
  };
  for (const auto& [prefix, dump] : {std::pair<std::string, json>{"MyVar.", myVarJson(ads.my)},
                                     std::pair<std::string, json>{"Ads.", adsJson(ads)}}) {
    // Once a prefix matches, the answer is settled within that group, and an unknown name is not
    // tried as an object path.
    if (what.rfind(prefix, 0) != 0) continue;
    const std::string rest = what.substr(prefix.size());
    // For MyVar.foo[2] the rest is foo[2], the bracket is at 3, the name is foo and indexed gets
    // [2].
    const size_t bracket = rest.find('[');
    const std::string name = rest.substr(0, bracket);
    if (!dump.contains(name)) return std::nullopt;
    return indexed(dump.at(name), bracket == std::string::npos ? "" : rest.substr(bracket));
  }
  // The last dot parts object from property, so earlier dots stay in the path: a.b.frame asks for
  // frame of a.b.
  const size_t dot = what.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  platform::DisplayObject* node = platform::findByPath(ads, what.substr(0, dot));
  if (!node) return std::nullopt;
  json value = objectProperty(*node, what.substr(dot + 1));
  if (value.is_null()) return std::nullopt;
  return value;
}

json servicesState(GameSession& session) {
  const platform::ServiceLog& log = session.serviceLog;
  // Stays an empty list both when no page has been opened and when pages really open, since
  // nothing is recorded then.
  json opened = json::array();
  if (const auto* pages = session.openedPages()) opened = *pages;
  const game::AdvertsAndPrompts& adverts = session.adverts;
  return {{"supported", session.switches.supported},
          {"fill", session.switches.fill},
          {"bannerShown", log.bannerShown},
          {"interstitialShowing", log.interstitialShowing},
          {"videoShowing", log.videoShowing},
          {"ratingShowing", log.ratingShowing},
          {"bannersAsked", log.bannersAsked},
          {"bannersShown", log.bannersShown},
          {"interstitialsAsked", log.interstitialsAsked},
          {"interstitialsShown", log.interstitialsShown},
          {"videosAsked", log.videosAsked},
          {"videosShown", log.videosShown},
          {"ratingPromptsShown", log.ratingPromptsShown},
          {"interstitialReady", session.houseAdverts.interstitialReady()},
          {"smartVis1", adverts.smartVis1()},
          {"smartVis2", adverts.smartVis2()},
          {"noticePending", adverts.noticePending(session.ads())},
          {"opened", opened}};
}

}  // namespace app
