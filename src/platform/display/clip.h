#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/clip_library.h"
#include "platform/display/display_object.h"
#include "platform/display/text_field.h"

namespace platform {

class ClipFactory;

// A timeline clip: frames, labels, frame scripts, a playhead. Children placed by its layers
// come and go as the playhead moves (see enterFrame).
class Clip : public DisplayObject {
 public:
  Clip(const ClipClass& cls, ClipFactory& factory);

  const ClipClass& clipClass() const { return *class_; }
  const std::string& className() const { return class_->name; }
  int currentFrame() const { return frame_; }
  int totalFrames() const { return class_->frames; }
  std::string currentLabel() const { return class_->labelAt(frame_); }
  bool isPlaying() const { return playing_; }

  // Frames the next taps are likely to lead to (where the arrows shown go): drawing ahead
  // prepares what they show before any other frame's.
  std::vector<int> likelyFrames;

  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame();  // stops; never wraps past the last frame
  void prevFrame();
  // One frame tick: a playing clip moves on, wrapping from its last frame to frame 1.
  void tick();

  // The script of a frame runs each time the playhead enters that frame, after the children
  // new on that frame have been created.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(const std::string& label, std::function<void()> script);

  // Named lookups for the logic; a missing name is a content fault naming clip and frame.
  Clip& clip(const std::string& dotPath);
  TextField& text(const std::string& dotPath);
  DisplayObject& object(const std::string& dotPath);
  Clip* findClip(const std::string& dotPath);

  // Called once by the factory after the clip is attached: enters frame 1.
  void start();
  std::string describe() const;
  ClipFactory& factory() const { return factory_; }
  // The root of the tree this clip is in.
  DisplayObject& root();

 private:
  void enterFrame(int frame);
  int resolve(const std::string& label) const;
  void applyAnim(const LayerDef& layer, DisplayObject& object) const;
  DisplayObject* placed(const std::string& key) const;

  const ClipClass* class_;
  ClipFactory& factory_;
  int frame_ = 0;
  int heldTicks_ = 0;  // ticks the current frame has been shown while playing
  bool playing_ = false;
  std::map<int, std::function<void()>> scripts_;
};

// Makes clips by class name. The game registers the classes that carry behaviour (frame
// scripts, typed fields); every other class becomes a plain Clip.
class ClipFactory {
 public:
  using Creator = std::function<std::unique_ptr<Clip>(const ClipClass&, ClipFactory&)>;
  explicit ClipFactory(ClipLibrary& library) : library_(library) {}

  void registerClass(const std::string& className, Creator creator);
  template <class T>
  void registerType(const std::string& className) {
    registerClass(className, [](const ClipClass& c, ClipFactory& f) { return std::make_unique<T>(c, f); });
  }
  std::unique_ptr<Clip> create(const std::string& className);
  ClipLibrary& library() { return library_; }
  bool hasCreator(const std::string& className) const { return creators_.count(className) != 0; }

 private:
  ClipLibrary& library_;
  std::map<std::string, Creator> creators_;
};

}  // namespace platform
