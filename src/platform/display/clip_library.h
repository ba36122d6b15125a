#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/text_field.h"
#include "platform/render/svg_asset.h"

namespace platform {

// A fault of the content: the logic asked for a clip, frame or name the library lacks.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct LayerDef {
  enum class Kind { Picture, Child, Text };
  Kind kind = Kind::Picture;
  int from = 1, to = 1;   // inclusive frame span
  std::string name;       // instance name of a child or text
  std::string className;  // child only
  std::string picture;    // picture only, relative to the pictures folder
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  bool hit = true;
  std::optional<Rect> mask;
  std::map<std::string, std::pair<double, double>> anim;  // property -> (at from, at to)
  // text only
  std::string font = "DejaVu Sans 14", value;
  unsigned colour = 0;
  TextField::Align align = TextField::Align::Left;
  double width = 100, height = 20;

  bool onFrame(int frame) const { return frame >= from && frame <= to; }
  // Two layers place the same instance when they name the same text, or the same child of
  // the same class.
  std::string key(size_t index) const;
};

struct ClipClass {
  std::string name;
  int frames = 1;
  bool autoplay = false;
  int ticksPerFrame = 1;  // while playing, each frame stays for this many frame ticks
  std::map<std::string, int> labels;
  std::vector<LayerDef> layers;

  std::optional<int> frameOf(const std::string& label) const;
  // The label of `frame` or of the nearest labelled frame before it ("" if none).
  std::string labelAt(int frame) const;
  // The names of children and texts placed on `frame`.
  std::vector<std::string> namesOn(int frame) const;
};

// Every clip class of the game, read from the JSON files of the clips folder.
class ClipLibrary {
 public:
  // assetsRoot holds clips/ and pictures/. Problems are collected, not thrown.
  explicit ClipLibrary(const std::string& assetsRoot);

  const ClipClass* find(const std::string& className) const;
  const ClipClass& get(const std::string& className) const;  // ContentError when missing
  const std::map<std::string, ClipClass>& classes() const { return classes_; }
  const std::vector<std::string>& problems() const { return problems_; }
  SvgLibrary& pictures() { return pictures_; }
  // Checks that every picture loads and every placed class exists; adds to problems().
  std::vector<std::string> verify();

 private:
  void readFile(const std::string& path);
  std::map<std::string, ClipClass> classes_;
  std::vector<std::string> problems_;
  SvgLibrary pictures_;
};

}  // namespace platform
