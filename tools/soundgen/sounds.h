#pragma once
// The game's four library sounds, each rendered as float samples at kRate and already
// set to its playing level.

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

// Peak levels: effects sit on top of the music.
inline constexpr double kEffectPeakDb = -3.0;
inline constexpr double kMusicPeakDb = -12.0;

Buffer makeButton();   // soft short pop for presses and arrows
Buffer makeObject();   // rising chime when an item is taken
Buffer makeNumtext();  // dry tick for one step of a lock wheel
Buffer makeBgSound();  // night-ward ambience, loops without a seam

struct Sound {
  std::string name;  // the library name the game asks for
  Buffer samples;
};

std::vector<Sound> makeAll();

}  // namespace soundgen
