/*
 * Holds numbered flags as the strings "true" and "false", with index 0 taken by an empty string
 * that set never touches. The same layout goes out through toJson and is what assign demands back.
 */
#include "game/shell/flag_array.h"

#include <algorithm>

namespace game {

FlagArray::FlagArray(int elements) {
  items_.push_back(std::string());
  for (int k = 1; k < elements; ++k) items_.push_back(std::string("false"));
}

std::optional<std::string> FlagArray::at(int k) const {
  if (k < 0 || k >= size()) return std::nullopt;
  return items_[static_cast<size_t>(k)];
}

void FlagArray::set(int k, bool value) {
  if (k < 1) return;
  // Setting index 9 in an array of 5 grows it to 10; 5 to 8 become nullopt, neither true nor
  // false.
  if (k >= size()) items_.resize(static_cast<size_t>(k) + 1);
  items_[static_cast<size_t>(k)] = value ? "true" : "false";
}

nlohmann::json FlagArray::toJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& item : items_) out.push_back(item ? nlohmann::json(*item) : nlohmann::json());
  return out;
}

FlagArray::Taken FlagArray::assign(const nlohmann::json& stored) {
  if (!stored.is_array() || stored.empty()) return Taken::Nothing;
  if (!stored[0].is_string() || !stored[0].get<std::string>().empty()) return Taken::Nothing;
  // Everything is checked before the first write, so a refused copy changes nothing.
  for (size_t k = 1; k < stored.size(); ++k) {
    if (!stored[k].is_string()) return Taken::Nothing;
    const auto& s = stored[k].get_ref<const std::string&>();
    if (s != "true" && s != "false") return Taken::Nothing;
  }
  // With 8 stored and 10 held, 1 to 7 are taken.
  const size_t common = std::min(stored.size(), items_.size());
  for (size_t k = 1; k < common; ++k) items_[k] = stored[k].get<std::string>();
  return stored.size() == items_.size() ? Taken::All : Taken::WhatFits;
}

}  // namespace game
