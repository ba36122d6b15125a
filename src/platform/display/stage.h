#pragma once
#include <memory>

#include "platform/display/clip.h"

namespace platform {

// The top of the display tree and pointer routing: a pointer event goes to the deepest
// visible object under the point whose own and ancestors' input switches allow it, then
// bubbles up. Alpha 0 does not stop hits; being invisible does.
class Stage {
 public:
  static constexpr double kWidth = 480;
  static constexpr double kHeight = 800;

  Stage() = default;
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  void setRoot(std::unique_ptr<Clip> root);
  Clip& root() const { return *root_; }
  bool hasRoot() const { return root_ != nullptr; }
  // What the platform's own services draw above the game (house adverts, the rating
  // prompt). It takes the pointer before the root and is not under the input lock.
  void setOverlay(std::unique_ptr<Clip> overlay);
  Clip* overlay() const { return overlay_.get(); }
  Graveyard& graveyard() { return graveyard_; }

  DisplayObject* hitTest(Point stagePoint) const;
  // True when the press reached a tap handler, on its target or on the way up.
  bool pointerDown(Point stagePoint);
  void pointerUp(Point stagePoint);
  // Ends a press without a click: the pointer was let go somewhere that is not the stage.
  void pointerCancel();
  // A move without a press; true when some listener took it.
  bool pointerMove(Point stagePoint);
  bool handCursorAt(Point stagePoint) const;

  // The input lock: one switch over everything under the root.
  void setInputEnabled(bool enabled) { root_->mouseChildren = enabled; }
  bool inputEnabled() const { return root_->mouseChildren; }

  // Every playing clip moves on one frame.
  void frameTick();
  bool anyClipPlaying() const;

 private:
  std::unique_ptr<Clip> root_;
  std::unique_ptr<Clip> overlay_;
  Graveyard graveyard_;
  Watch downTarget_;
  DisplayObject* downTargetRaw_ = nullptr;
};

}  // namespace platform
