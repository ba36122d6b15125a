#pragma once
// 16-bit PCM mono WAV output.

#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

// Rounds to the nearest step; anything beyond full scale is held at full scale.
std::vector<std::int16_t> toPcm16(const Buffer& samples);

// The whole file image: RIFF header, "fmt " and "data" chunks, little-endian.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int rate);

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
