#include "platform/storage/checked_json.h"

#include <fstream>
#include <set>
#include <vector>

namespace platform {

using nlohmann::json;

namespace {

std::string tooLarge(std::uintmax_t bytes) {
  return "is " + std::to_string(bytes) + " bytes, more than any genuine one (the limit is " +
         std::to_string(kMaxJsonFileBytes) + ")";
}

}  // namespace

CheckedJson parseCheckedJson(std::string_view text) {
  if (text.size() > kMaxJsonFileBytes) return {json(), tooLarge(text.size())};
  bool tooDeep = false;
  std::string duplicate;
  std::vector<std::set<std::string>> keysOfOpenObjects;
  // The parser itself keeps its stack on the heap; the callback stops it from building a
  // value that would later be walked recursively, and sees every key of every object.
  auto check = [&](int depth, json::parse_event_t event, json& parsed) {
    if (tooDeep) return false;
    // `depth` counts the containers around this one: the outermost object opens at 0.
    const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth + 1 > kMaxJsonDepth) {
      tooDeep = true;
      return false;
    }
    switch (event) {
      case json::parse_event_t::object_start:
        keysOfOpenObjects.emplace_back();
        break;
      case json::parse_event_t::object_end:
        if (!keysOfOpenObjects.empty()) keysOfOpenObjects.pop_back();
        break;
      case json::parse_event_t::key:
        if (!keysOfOpenObjects.empty() && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second &&
            duplicate.empty())
          duplicate = parsed.get<std::string>();
        break;
      default:
        break;
    }
    return true;
  };
  json parsed = json::parse(text.begin(), text.end(), check, false);
  if (tooDeep) return {json(), "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  if (parsed.is_discarded()) return {json(), "is not JSON"};
  if (!parsed.is_object()) return {json(), "is not a JSON object"};
  if (!duplicate.empty()) return {json(), "gives the key \"" + duplicate + "\" twice"};
  return {std::move(parsed), {}};
}

std::optional<CheckedJson> readCheckedJsonFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) return CheckedJson{json(), "is not a regular file"};
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxJsonFileBytes) return CheckedJson{json(), tooLarge(size)};
  std::ifstream in(file, std::ios::binary);
  if (!in) return CheckedJson{json(), "cannot be opened"};
  // One byte past the limit at most, should the file have grown since: enough to tell.
  std::string text(ec ? kMaxJsonFileBytes + 1 : static_cast<std::size_t>(size) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return CheckedJson{json(), "cannot be read"};
  text.resize(static_cast<std::size_t>(in.gcount()));
  return parseCheckedJson(text);
}

}  // namespace platform
