/*
 * Builds the ordered list of game steps from a folder of JSON files and finds the first step the
 * flags do not yet show as done. Reading throws on the first fault in a step; load turns that into
 * one problem text, checks the order across all files, and returns either the full table or an
 * empty one. After that the table is only read, and current works out the answer afresh from the
 * flags at each call.
 */
#include "game/ads/hints/hint_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "game/navigation/room_table.h"
#include "platform/core/log.h"
#include "platform/core/text_file.h"

namespace game {

using nlohmann::json;

namespace {

// The hint card's text box holds about this much at its font size.
constexpr std::size_t kLongestHint = 200;

// Hints are laid out with the game's own fonts, which hold printable ASCII.
bool plainText(const std::string& text) {
  // Line breaks and the bytes of non-ASCII UTF-8 characters fall outside this range, so a text
  // holding them is refused, as is an empty one.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

HintStep readStep(const json& j) {
  if (!j.is_object()) throw std::runtime_error("a step is not an object");
  HintStep step;
  // A missing key comes back as a null value, which then fails the type check like a value of the
  // wrong kind.
  const json& id = j.value("id", json());
  if (!id.is_string() || id.get<std::string>().empty()) throw std::runtime_error("a step has no id");
  step.id = id.get<std::string>();
  const std::string where = "step " + step.id + ": ";
  const json& order = j.value("order", json());
  if (!order.is_number_integer() || order.get<int>() < 1) throw std::runtime_error(where + "order must be 1 or more");
  step.order = order.get<int>();
  const json& done = j.value("done", json());
  if (!done.is_array() || done.empty()) throw std::runtime_error(where + "done must list its conditions");
  for (const json& term : done) {
    // This wording stands for a term that is not a string; for a string that does not parse,
    // HintCondition::parse replaces it.
    std::string why = "a condition is not a string";
    std::optional<HintCondition> c = term.is_string() ? HintCondition::parse(term.get<std::string>(), why) : std::nullopt;
    if (!c) throw std::runtime_error(where + why);
    step.done.push_back(*c);
  }
  const json& hints = j.value("hints", json());
  if (!hints.is_array() || hints.size() != HintStep::kLevels)
    throw std::runtime_error(where + "hints must hold " + std::to_string(HintStep::kLevels) + " texts");
  for (int level = 0; level < HintStep::kLevels; ++level) {
    if (!hints[level].is_string() || !plainText(hints[level].get<std::string>()))
      throw std::runtime_error(where + "hint " + std::to_string(level + 1) + " must be plain printable text");
    // Bytes can be counted as characters here because plainText has already limited the text to
    // ASCII.
    if (hints[level].get<std::string>().size() > kLongestHint)
      throw std::runtime_error(where + "hint " + std::to_string(level + 1) + " is longer than the card holds (" +
                               std::to_string(kLongestHint) + " characters)");
    step.texts[level] = hints[level].get<std::string>();
  }
  return step;
}

}  // namespace

// An empty list would count as done at once, which is why readStep refuses one.
bool HintStep::doneIn(const MyVar& my) const {
  return std::all_of(done.begin(), done.end(), [&](const HintCondition& c) { return c.holds(my); });
}

HintTable HintTable::load(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the first problem reported the same on every
  // run.
  std::sort(files.begin(), files.end());
  HintTable table;
  std::string problem = error ? "cannot read " + folder.string() + ": " + error.message() : "";
  if (files.empty() && problem.empty()) problem = "no hint files in " + folder.string();
  for (const fs::path& file : files) {
    if (!problem.empty()) break;
    try {
      if (!roomByLabel(file.stem().string())) throw std::runtime_error("is not named after a room view");
      const std::optional<std::string> text = platform::readTextFile(file);
      // With exceptions turned off, a syntax error yields a discarded value, so an unreadable file
      // and a malformed one end in the same message.
      const json doc = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
      if (doc.is_discarded() || !doc.is_object() || !doc.contains("steps") || !doc.at("steps").is_array())
        throw std::runtime_error("is not a JSON object with a list of steps");
      for (const json& step : doc.at("steps")) table.steps_.push_back(readStep(step));
    } catch (const std::exception& e) {
      problem = file.string() + ": " + e.what();
    }
  }
  // Steps arrive grouped by file; their order numbers alone decide the sequence.
  std::sort(table.steps_.begin(), table.steps_.end(),
            [](const HintStep& a, const HintStep& b) { return a.order < b.order; });
  std::set<std::string> ids;
  for (std::size_t i = 0; i < table.steps_.size() && problem.empty(); ++i) {
    const HintStep& step = table.steps_[i];
    // Orders must run 1, 2, 3 without gaps. With 1, 2, 2 the third place expects 3 and finds 2, a
    // repeat; with 1, 2, 4 it finds 4, so 3 is missing.
    const int expected = static_cast<int>(i) + 1;
    if (step.order < expected)
      problem = "two steps have order " + std::to_string(step.order);
    else if (step.order > expected)
      problem = "no step has order " + std::to_string(expected);
    else if (!ids.insert(step.id).second)
      problem = "two steps are called " + step.id;
  }
  if (problem.empty()) return table;
  platform::logWarning("hints: " + problem + "; the walkthrough offer gives no hints this run");
  return {};
}

// An earlier step whose conditions stop holding becomes current again, even when later ones are
// done. The pointer leads into steps_, so it is good only while the table lives unchanged.
const HintStep* HintTable::current(const MyVar& my) const {
  for (const HintStep& step : steps_)
    if (!step.doneIn(my)) return &step;
  return nullptr;
}

}  // namespace game
