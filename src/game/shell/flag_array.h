#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

// An array of the strings "true"/"false" after a leading "". Reading past the end gives
// "undefined": equal to neither string, so neither kind of test passes.
class FlagArray {
 public:
  explicit FlagArray(int elements);

  bool isTrue(int k) const { return at(k) == std::optional<std::string>("true"); }
  bool isFalse(int k) const { return at(k) == std::optional<std::string>("false"); }
  std::optional<std::string> at(int k) const;
  void set(int k, bool value);
  int size() const { return static_cast<int>(items_.size()); }

  nlohmann::json toJson() const;
  // How much of a stored copy assign took.
  enum class Taken { All, WhatFits, Nothing };
  // Takes a stored copy that holds flags. One of another length, from a game whose array
  // was shorter or longer, gives the elements both have and the rest keep their values:
  // a close-up added later must not cost an older save every finished one. A copy holding
  // anything but flags is no game's and gives nothing.
  Taken assign(const nlohmann::json& stored);

 private:
  std::vector<std::optional<std::string>> items_;
};

// A fixed list of item numbers after a leading "" (e.g. "", 39, 40, 41).
struct ItemList {
  int items[4];
  int at(int k) const { return k >= 1 && k <= 3 ? items[k] : 0; }
  nlohmann::json toJson() const { return nlohmann::json::array({"", items[1], items[2], items[3]}); }
};

}  // namespace game
