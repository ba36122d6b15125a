/*
 * Parses a condition text into a pointer to one MyVar member plus the value expected there, then
 * tests it against the live flags. parse splits the text, then looks the name up in the tables of
 * saved fields: the int and bool tables when no element is given, the flag table when one is.
 * Whichever member pointer it sets tells holds how to compare.
 */
#include "game/ads/hints/hint_condition.h"

#include <charconv>

namespace game {

namespace {

// The whole text must be consumed, so "3x", "+3" and an overflowing number are refused; "-3"
// passes, and the range checks in parse decide about it.
std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> truth(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  return std::nullopt;
}

}  // namespace

std::optional<HintCondition> HintCondition::parse(const std::string& text, std::string& why) {
  static const std::string kPrefix = "MyVar.";
  const size_t space = text.find(' ');
  if (text.rfind(kPrefix, 0) != 0 || space == std::string::npos || text.find(' ', space + 1) != std::string::npos) {
    why = "\"" + text + "\" is not \"MyVar.NAME VALUE\"";
    return std::nullopt;
  }
  std::string name = text.substr(kPrefix.size(), space - kPrefix.size());
  const std::string value = text.substr(space + 1);
  std::optional<int> index;
  if (const size_t open = name.find('['); open != std::string::npos) {
    // For "NAME[12]" open is 4 and the size 8, so two characters from position 5 are read. Testing
    // the closing bracket first also keeps that length from going below zero.
    if (name.back() != ']' || !(index = wholeNumber(name.substr(open + 1, name.size() - open - 2)))) {
      why = "\"" + text + "\": the element must be a number in brackets";
      return std::nullopt;
    }
    name.resize(open);
  }
  HintCondition c;
  for (int i = 0; i < kMyVarIntCount && !index; ++i) {
    const IntField& f = kMyVarInts[i];
    if (name != f.key) continue;
    const std::optional<int> n = wholeNumber(value);
    if (!n || *n < f.min || *n > f.max) {
      why = "\"" + text + "\": " + name + " holds a number from " + std::to_string(f.min) + " to " +
            std::to_string(f.max);
      return std::nullopt;
    }
    c.int_ = f.member;
    c.number_ = *n;
    return c;
  }
  for (int i = 0; i < kMyVarBoolCount && !index; ++i) {
    if (name != kMyVarBools[i].key) continue;
    const std::optional<bool> t = truth(value);
    // A bad truth value leaves the loop for the general message at the end.
    if (!t) break;
    c.bool_ = kMyVarBools[i].member;
    c.truth_ = *t;
    return c;
  }
  for (int i = 0; i < kMyVarFlagCount && index; ++i) {
    if (name != kMyVarFlags[i].key) continue;
    // A temporary MyVar tells the array's size. Element 0 is refused, so a size of 7 allows 1 to
    // 6.
    const int elements = (MyVar().*(kMyVarFlags[i].member)).size();
    const std::optional<bool> t = truth(value);
    if (*index < 1 || *index >= elements || !t) {
      why = "\"" + text + "\": " + name + " has true/false elements 1 to " + std::to_string(elements - 1);
      return std::nullopt;
    }
    c.flags_ = kMyVarFlags[i].member;
    c.index_ = *index;
    c.truth_ = *t;
    return c;
  }
  why = "\"" + text + "\" names no saved MyVar field of that kind, or gives it a value it cannot hold";
  return std::nullopt;
}

// Needs an object that parse returned: with neither int_ nor bool_ set, flags_ is used without a
// test.
bool HintCondition::holds(const MyVar& my) const {
  if (int_) return my.*int_ == number_;
  if (bool_) return my.*bool_ == truth_;
  return truth_ ? (my.*flags_).isTrue(index_) : (my.*flags_).isFalse(index_);
}

}  // namespace game
