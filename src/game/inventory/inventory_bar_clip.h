#pragma once
#include "platform/display/clip.h"

namespace game {

// The bar clip (pannals): wires its two scroll buttons on its first frame.
class InventoryBarClip : public platform::Clip {
 public:
  static constexpr const char* kClassName = "Symbol2copy5_129";
  InventoryBarClip(const platform::ClipClass& cls, platform::ClipFactory& factory);

 private:
  void startFun();
};

}  // namespace game
