#pragma once
#include "game/rooms/patterns/content_clip.h"

namespace game {

// Page 4, the stethoscope: the steel rod tangled in it is taken out.
class StethoscopePage : public ContentClip {
 public:
  static constexpr const char* kClassName = "FFFSymbol4copy_78";
  StethoscopePage(const platform::ClipClass& cls, platform::ClipFactory& factory);
};

// Page 5, the lens box: two lids, a lens under each; both lenses taken empty it.
class LensBoxPage : public ContentClip {
 public:
  static constexpr const char* kClassName = "FFFSymbol5copy_80";
  LensBoxPage(const platform::ClipClass& cls, platform::ClipFactory& factory);

 private:
  void openLid(int k);
  void takeLens(int k);
};

// Page 7, green bottle 2: the cloth goes round its neck, the lighter burns the seal
// off, and green bottle 3 is what is left to take.
class GreenBottlePage : public ContentClip {
 public:
  static constexpr const char* kClassName = "hiFFFSymbol9copy_88";
  GreenBottlePage(const platform::ClipClass& cls, platform::ClipFactory& factory);

 private:
  void lighterStage();
  void bottleStage();
};

// Page 8, the BP machine: the knife cuts its sealing strap, the compartment door
// opens on the note that gives the acid order.
class BpMachinePage : public ContentClip {
 public:
  static constexpr const char* kClassName = "FFFSymbol10copy_96";
  BpMachinePage(const platform::ClipClass& cls, platform::ClipFactory& factory);

 private:
  void doorStage();
};

}  // namespace game
