// Checks on the rendered sounds that a listener would notice: wrong length or level,
// clicks at the ends of an effect, a click where the music loops, and a broken file.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sounds.h"
#include "wav.h"

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
  if (!ok) {
    ++failures;
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
  }
}

double db(double amp) { return 20.0 * std::log10(amp); }

// Largest |first| and |second| difference at sample i of the signal played in a loop.
double step1(const soundgen::Buffer& b, std::size_t i) {
  const std::size_t n = b.size();
  return std::fabs(b[i % n] - b[(i + n - 1) % n]);
}
double step2(const soundgen::Buffer& b, std::size_t i) {
  const std::size_t n = b.size();
  return std::fabs(b[i % n] - 2.0 * b[(i + n - 1) % n] + b[(i + n - 2) % n]);
}

void checkSounds() {
  struct Expect {
    const char* name;
    double minSec, maxSec, peakDb;
    bool loops;
  };
  const Expect expect[] = {
      {"Button", 0.05, 0.09, soundgen::kEffectPeakDb, false},
      {"object", 0.30, 0.50, soundgen::kEffectPeakDb, false},
      {"numtext", 0.04, 0.08, soundgen::kEffectPeakDb, false},
      {"bgSound", 24.0, 32.0, soundgen::kMusicPeakDb, true},
  };
  const auto sounds = soundgen::makeAll();
  check(sounds.size() == std::size(expect), "four sounds");
  for (std::size_t k = 0; k < std::min(sounds.size(), std::size(expect)); ++k) {
    const auto& s = sounds[k];
    const Expect& e = expect[k];
    const std::string tag = std::string(e.name) + ": ";
    check(s.name == e.name, tag + "name is " + s.name);
    const double sec = static_cast<double>(s.samples.size()) / soundgen::kRate;
    check(sec >= e.minSec && sec <= e.maxSec, tag + "length " + std::to_string(sec));
    check(std::all_of(s.samples.begin(), s.samples.end(), [](float x) { return std::isfinite(x); }),
          tag + "finite samples");
    const double peak = soundgen::peakOf(s.samples);
    check(std::fabs(db(peak) - e.peakDb) < 0.5, tag + "peak " + std::to_string(db(peak)) + " dB");

    if (!e.loops) {
      // Within one 16-bit step of silence at both ends, or the mixer clicks.
      constexpr double kLsb = 1.0 / 32767.0;
      check(std::fabs(s.samples.front()) <= kLsb && std::fabs(s.samples.back()) <= kLsb,
            tag + "starts and ends silent");
      continue;
    }
    // The seam must be no rougher than the music just before and after it.
    const std::size_t n = s.samples.size();
    const std::size_t w = soundgen::samplesFor(0.1);
    double near1 = 0, near2 = 0;
    for (std::size_t i = n - w; i < n + w; ++i) {
      if (i == n || i == n + 1) continue;
      near1 = std::max(near1, step1(s.samples, i));
      near2 = std::max(near2, step2(s.samples, i));
    }
    check(step1(s.samples, n) <= near1 && step2(s.samples, n) <= near2 &&
              step2(s.samples, n + 1) <= near2,
          tag + "loop seam as smooth as its surroundings");
    // And no swell or dip there either (a tail that was cut off instead of carried over).
    double head = 0, tail = 0;
    const std::size_t q = soundgen::samplesFor(0.25);
    for (std::size_t i = 0; i < q; ++i) {
      head += s.samples[i] * s.samples[i];
      tail += s.samples[n - 1 - i] * s.samples[n - 1 - i];
    }
    const double ratio = std::sqrt(head / tail);
    check(ratio > 0.6 && ratio < 1 / 0.6, tag + "level carries across seam, ratio " + std::to_string(ratio));
  }

  const auto again = soundgen::makeAll();
  bool same = again.size() == sounds.size();
  for (std::size_t k = 0; same && k < sounds.size(); ++k) same = again[k].samples == sounds[k].samples;
  check(same, "rendering is deterministic");
}

void checkWav() {
  const auto pcm = soundgen::toPcm16({0.0f, 0.5f, -0.5f, 1.5f, -2.0f});
  check(pcm == std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767}, "pcm rounding and hold");

  const auto b = soundgen::encodeWav({1, -2}, 22050);
  auto u32 = [&](std::size_t at) {
    return static_cast<unsigned>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
  };
  auto u16 = [&](std::size_t at) { return static_cast<unsigned>(b[at] | b[at + 1] << 8); };
  auto text = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
  check(b.size() == 48, "wav size");
  if (b.size() != 48) return;
  check(text(0) == "RIFF" && u32(4) == 40 && text(8) == "WAVE", "riff header");
  check(text(12) == "fmt " && u32(16) == 16 && u16(20) == 1 && u16(22) == 1, "fmt: pcm mono");
  check(u32(24) == 22050 && u32(28) == 44100 && u16(32) == 2 && u16(34) == 16, "fmt: rate and width");
  check(text(36) == "data" && u32(40) == 4, "data chunk");
  check(u16(44) == 1 && u16(46) == 0xfffe, "little-endian samples");
}

}  // namespace

int main() {
  checkSounds();
  checkWav();
  if (failures == 0) std::puts("soundgen_test: ok");
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
