/*
 * Turns the JSON files of the clips folder into ClipClass records, looked up by class name. The
 * constructor passes the files in sorted order to readFile, which builds one class at a time with
 * parseLayer and stores it once complete. Faults in the data become strings in problems_ instead
 * of stopping the load. verify() is a second pass for checks that need the finished map, such as
 * child classes defined in another file.
 */
#include "platform/display/clip_library.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/text_file.h"

namespace platform {

using nlohmann::json;

// Pictures have no name, so their position stands in: index 3 gives "p:3", and two picture layers
// of one class never share a key. A child "bar" of class "Gauge" gives "c:bar:Gauge".
std::string LayerDef::key(size_t index) const {
  switch (kind) {
    // A name placed with another class on the next span is another object (a panel page).
    case Kind::Child: return "c:" + name + ":" + className;
    case Kind::Text: return "t:" + name;
    case Kind::Picture: break;
  }
  return "p:" + std::to_string(index);
}

std::optional<int> ClipClass::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  if (it == labels.end()) return std::nullopt;
  return it->second;
}

// The map is sorted by label, not by frame, so all entries are scanned. With intro on 1 and loop
// on 10, frame 7 gives intro and frame 12 gives loop. If two labels share a frame, the
// alphabetically first is kept.
std::string ClipClass::labelAt(int frame) const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : labels)
    if (f <= frame && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  return best;
}

std::vector<std::string> ClipClass::namesOn(int frame) const {
  std::vector<std::string> names;
  for (const auto& l : layers)
    if (l.kind != LayerDef::Kind::Picture && l.onFrame(frame)) names.push_back(l.name);
  return names;
}

namespace {

// "#ff8000" gives 0xff8000; text of another length or without the # gives 0, black.
unsigned parseColour(const std::string& text) {
  if (text.size() == 7 && text[0] == '#') return static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
  return 0;
}

// The first key found among child, text and picture settles the kind. Optional fields fall back to
// defaults through value(); a missing required field or a wrong type throws, and readFile then
// rejects the whole class.
LayerDef parseLayer(const json& j, int frames, const std::string& where) {
  LayerDef l;
  if (j.contains("child")) {
    l.kind = LayerDef::Kind::Child;
    l.name = j.at("child").get<std::string>();
    l.className = j.at("class").get<std::string>();
  } else if (j.contains("text")) {
    l.kind = LayerDef::Kind::Text;
    l.name = j.at("text").get<std::string>();
    l.font = j.value("font", l.font);
    l.value = j.value("value", std::string());
    l.colour = parseColour(j.value("color", std::string("#000000")));
    const std::string align = j.value("align", std::string("left"));
    l.align = align == "center" ? TextField::Align::Centre
              : align == "right" ? TextField::Align::Right
                                 : TextField::Align::Left;
    l.width = j.value("width", l.width);
    l.height = j.value("height", l.height);
  } else if (j.contains("picture")) {
    l.picture = j.at("picture").get<std::string>();
    l.hit = j.value("hit", true);
  } else {
    throw std::runtime_error(where + ": a layer needs child, text or picture");
  }
  // Without "frames" the layer covers the whole clip. A span from the file is stored unchecked
  // until verify().
  l.from = 1;
  l.to = frames;
  if (j.contains("frames")) {
    l.from = j.at("frames").at(0).get<int>();
    l.to = j.at("frames").at(1).get<int>();
  }
  l.x = j.value("x", 0.0);
  l.y = j.value("y", 0.0);
  l.scaleX = j.value("scaleX", 1.0);
  l.scaleY = j.value("scaleY", 1.0);
  l.rotation = j.value("rotation", 0.0);
  l.alpha = j.value("alpha", 1.0);
  l.visible = j.value("visible", true);
  if (j.contains("mask")) {
    const auto& m = j.at("mask");
    l.mask = Rect{m.at(0).get<double>(), m.at(1).get<double>(), m.at(2).get<double>(), m.at(3).get<double>()};
  }
  if (j.contains("anim"))
    for (const auto& [prop, range] : j.at("anim").items())
      l.anim[prop] = {range.at(0).get<double>(), range.at(1).get<double>()};
  return l;
}

}  // namespace

ClipLibrary::ClipLibrary(const std::string& assetsRoot) : pictures_(assetsRoot + "/pictures") {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  // With an error code, a missing folder gives an empty loop and a recorded problem, not an
  // exception.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assetsRoot + "/clips", ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  if (ec) problems_.push_back("cannot read " + assetsRoot + "/clips: " + ec.message());
  // Directory order is unspecified; sorting fixes which definition is kept when two files define
  // the same class: the one whose path sorts first.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) readFile(f);
}

void ClipLibrary::readFile(const std::string& path) {
  const std::optional<std::string> text = readTextFile(path);
  json doc = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
  if (doc.is_discarded() || !doc.is_object()) {
    problems_.push_back(path + ": not a JSON object");
    return;
  }
  for (const auto& [className, def] : doc.items()) {
    const std::string where = path + ": " + className;
    // Inside the loop, so that a bad class is skipped without losing the others in its file.
    try {
      if (classes_.count(className)) {
        problems_.push_back(where + ": class defined twice");
        continue;
      }
      ClipClass c;
      c.name = className;
      // Set before the layers are read, because parseLayer uses it as the default end of a span.
      c.frames = std::max(1, def.value("frames", 1));
      c.autoplay = def.value("autoplay", false);
      c.ticksPerFrame = std::max(1, def.value("ticksPerFrame", 1));
      if (def.contains("labels"))
        for (const auto& [label, frame] : def.at("labels").items()) c.labels[label] = frame.get<int>();
      if (def.contains("layers")) {
        const auto& layers = def.at("layers");
        c.layers.reserve(layers.size());  // a library's worth of doubled capacity is a sizeable share of the heap
        for (const auto& layer : layers) c.layers.push_back(parseLayer(layer, c.frames, where));
      }
      // Reached after all layers have parsed, so a class that throws leaves no half-built entry.
      classes_.emplace(className, std::move(c));
    } catch (const std::exception& e) {
      problems_.push_back(where + ": " + e.what());
    }
  }
}

const ClipClass* ClipLibrary::find(const std::string& className) const {
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : &it->second;
}

const ClipClass& ClipLibrary::get(const std::string& className) const {
  if (const ClipClass* c = find(className)) return *c;
  throw ContentError("the clip library has no class " + className);
}

// Starts from a copy of the load problems and returns the longer list; problems_ itself stays
// unchanged, so repeated calls do not pile up entries.
std::vector<std::string> ClipLibrary::verify() {
  std::vector<std::string> found = problems_;
  for (const auto& [name, c] : classes_) {
    for (const auto& [label, frame] : c.labels)
      if (frame < 1 || frame > c.frames)
        found.push_back(name + ": label " + label + " on frame " + std::to_string(frame) + " outside 1.." +
                        std::to_string(c.frames));
    for (const auto& l : c.layers) {
      // In a clip of 10 frames, spans 5..12 and 7..3 are both reported.
      if (l.from < 1 || l.to > c.frames || l.from > l.to)
        found.push_back(name + ": layer span " + std::to_string(l.from) + ".." + std::to_string(l.to) +
                        " outside 1.." + std::to_string(c.frames));
      if (l.kind == LayerDef::Kind::Child && !find(l.className))
        found.push_back(name + ": child " + l.name + " has unknown class " + l.className);
      if (l.kind == LayerDef::Kind::Picture) {
        auto asset = pictures_.get(l.picture);
        if (!asset->check() || asset->width() <= 0 || asset->height() <= 0)
          found.push_back(name + ": picture " + l.picture + " does not load");
      }
    }
  }
  return found;
}

}  // namespace platform
