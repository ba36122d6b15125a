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
  // Takes a stored copy only if it has this array's length and holds flags; false otherwise.
  bool assign(const nlohmann::json& stored);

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
