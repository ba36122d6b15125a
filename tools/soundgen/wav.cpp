/*
 * Converts float samples to 16-bit integers, wraps those in a mono PCM WAV image built in memory,
 * and writes bytes to disk, with each step taking what the one before it returns.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundgen {

std::vector<std::int16_t> toPcm16(const Buffer& samples) {
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
    // Rounding happens in long, so the clamp sees the true value before it is narrowed: 1.2 gives
    // 39320, held at 32767, where a direct cast would wrap round to a negative sample.
    const long v = std::lround(static_cast<double>(s) * 32767.0);
    return static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L));
  });
  return out;
}

namespace {

void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  // Low byte first whatever the host's byte order: 0x1234 goes out as 34 12.
  b.push_back(static_cast<std::uint8_t>(v & 0xff));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
void tag(std::vector<std::uint8_t>& b, const char (&t)[5]) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& pcm, int rate) {
  constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * kBytesPerSample);
  const auto r = static_cast<std::uint32_t>(rate);
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataBytes);
  tag(b, "RIFF");
  // Counts everything after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header. With 100 samples, dataBytes is 200 and this is 236.
  put32(b, 36 + dataBytes);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // integer PCM
  put16(b, kChannels);
  put32(b, r);
  put32(b, r * kChannels * kBytesPerSample);
  put16(b, kChannels * kBytesPerSample);
  put16(b, 16);
  tag(b, "data");
  put32(b, dataBytes);
  for (std::int16_t s : pcm) put16(b, static_cast<std::uint16_t>(s));
  return b;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace soundgen
