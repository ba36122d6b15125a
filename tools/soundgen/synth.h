#pragma once
// Small DSP kit for the sound generator: everything is plain float buffers at one rate.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<float>;

inline std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}

inline double midiHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

// xorshift32: the same noise on every platform and standard library.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
  std::uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Uniform in [-1, 1).
  float bipolar() { return static_cast<float>(next() >> 8) / 8388608.0f - 1.0f; }
  double unit() { return static_cast<double>(next() >> 8) / 16777216.0; }

 private:
  std::uint32_t s_;
};

// RBJ biquad, direct form I.
class Biquad {
 public:
  static Biquad lowpass(double hz, double q) { return make(hz, q, Kind::Low); }
  static Biquad bandpass(double hz, double q) { return make(hz, q, Kind::Band); }
  static Biquad highpass(double hz, double q) { return make(hz, q, Kind::High); }

  float operator()(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }
  void process(Buffer& b) {
    for (float& s : b) s = (*this)(s);
  }

 private:
  enum class Kind { Low, Band, High };
  static Biquad make(double hz, double q, Kind kind) {
    const double w = kTwoPi * hz / kRate;
    const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    Biquad f;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
      case Kind::Low: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = b0; break;
      case Kind::High: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = b0; break;
      case Kind::Band: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    f.b0_ = b0 / a0;
    f.b1_ = b1 / a0;
    f.b2_ = b2 / a0;
    f.a1_ = -2 * cw / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
  }
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Single-cycle table of a few harmonics, read with linear interpolation. Cheap enough
// to run dozens of detuned pad voices for half a minute of music.
class Wavetable {
 public:
  explicit Wavetable(const std::vector<double>& harmonicAmps) : t_(kSize + 1) {
    for (std::size_t i = 0; i < kSize; ++i) {
      double v = 0;
      for (std::size_t h = 0; h < harmonicAmps.size(); ++h)
        v += harmonicAmps[h] * std::sin(kTwoPi * static_cast<double>((h + 1) * i) / kSize);
      t_[i] = static_cast<float>(v);
    }
    t_[kSize] = t_[0];
  }
  // phase in cycles, [0, 1)
  float at(double phase) const {
    const double p = phase * kSize;
    const auto i = static_cast<std::size_t>(p);
    const float f = static_cast<float>(p - static_cast<double>(i));
    return t_[i] + (t_[i + 1] - t_[i]) * f;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::vector<float> t_;
};

// Raised-cosine ramp from 0 to 1 over [0, len): no corner at either end.
inline double smoothRamp(double t, double len) {
  if (t <= 0) return 0;
  if (t >= len) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / len);
}

// Fade the first and last samples to silence so a one-shot never starts or stops on a step.
inline void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  const double n = static_cast<double>(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double left = (n - 1 - static_cast<double>(i)) / kRate;
    b[i] *= static_cast<float>(smoothRamp(t, inSeconds) * smoothRamp(left, outSeconds));
  }
}

inline float peakOf(const Buffer& b) {
  float p = 0;
  for (float s : b) p = std::max(p, std::fabs(s));
  return p;
}

inline void normalizeTo(Buffer& b, double peakDbfs) {
  const float p = peakOf(b);
  if (p <= 0) return;
  const auto g = static_cast<float>(std::pow(10.0, peakDbfs / 20.0) / p);
  for (float& s : b) s *= g;
}

}  // namespace soundgen
