#include "sounds.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace soundgen {

namespace {

double secondsAt(std::size_t i) { return static_cast<double>(i) / kRate; }

}  // namespace

// ---------------------------------------------------------------------------------------
// Effects

Buffer makeButton() {
  // A sine "pop" whose pitch drops quickly, over a tiny breath of filtered noise for the
  // contact. Everything is rolled off above a few kHz so it stays soft.
  Buffer b(samplesFor(0.070));
  Rng rng(0xB0770Au);
  Biquad noiseTone = Biquad::lowpass(2800, 0.7);
  double phase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = secondsAt(i);
    const double hz = 380.0 + 520.0 * std::exp(-t / 0.009);
    phase += hz / kRate;
    const double body = std::sin(kTwoPi * phase) + 0.12 * std::sin(2 * kTwoPi * phase);
    const double bodyEnv = smoothRamp(t, 0.0015) * std::exp(-t / 0.016);
    const double contact = noiseTone(rng.bipolar()) * std::exp(-t / 0.0025);
    b[i] = static_cast<float>(body * bodyEnv + 0.35 * contact);
  }
  Biquad::lowpass(5000, 0.6).process(b);
  fadeEdges(b, 0.0008, 0.012);
  normalizeTo(b, kEffectPeakDb);
  return b;
}

Buffer makeObject() {
  // Three bell-like notes rising through a major triad, each ringing under the next.
  struct Note {
    double start, midi, level, decay;
  };
  static constexpr std::array<Note, 3> kNotes{{
      {0.000, 79, 0.80, 0.16},  // G5
      {0.080, 84, 0.85, 0.18},  // C6
      {0.160, 88, 1.00, 0.22},  // E6
  }};
  Buffer b(samplesFor(0.420));
  for (const Note& n : kNotes) {
    const double hz = midiHz(n.midi);
    for (std::size_t i = samplesFor(n.start); i < b.size(); ++i) {
      const double t = secondsAt(i) - n.start;
      const double env = smoothRamp(t, 0.004) * std::exp(-t / n.decay);
      // Upper partials die faster than the fundamental, as on a struck bar.
      const double w = kTwoPi * hz * t;
      const double v = std::sin(w) + 0.22 * std::sin(2 * w) * std::exp(-t / 0.05) +
                       0.06 * std::sin(3 * w) * std::exp(-t / 0.03);
      b[i] += static_cast<float>(n.level * env * v);
    }
  }
  Biquad::lowpass(6000, 0.6).process(b);
  fadeEdges(b, 0.0005, 0.080);
  normalizeTo(b, kEffectPeakDb);
  return b;
}

Buffer makeNumtext() {
  // A detent: the wheel's tooth strikes (band-passed noise and a short wooden ring), then
  // settles against the spring a moment later with a smaller tick. No room, no tail.
  Buffer b(samplesFor(0.060));
  Rng rng(0x71C4u);
  struct Tick {
    double start, level, ringHz;
  };
  static constexpr std::array<Tick, 2> kTicks{{{0.0015, 1.0, 1750}, {0.0230, 0.35, 1500}}};
  for (const Tick& k : kTicks) {
    Biquad grain = Biquad::bandpass(2600, 2.5);
    for (std::size_t i = samplesFor(k.start); i < b.size(); ++i) {
      const double t = secondsAt(i) - k.start;
      const double attack = smoothRamp(t, 0.0004);
      const double strike = grain(rng.bipolar()) * std::exp(-t / 0.0022);
      const double ring = std::sin(kTwoPi * k.ringHz * t) * std::exp(-t / 0.0045);
      const double knock = std::sin(kTwoPi * 320 * t) * std::exp(-t / 0.006);
      b[i] += static_cast<float>(k.level * attack * (1.6 * strike + 0.5 * ring + 0.25 * knock));
    }
  }
  Biquad::lowpass(6500, 0.6).process(b);
  fadeEdges(b, 0.0005, 0.010);
  normalizeTo(b, kEffectPeakDb);
  return b;
}

// ---------------------------------------------------------------------------------------
// Music
//
// The loop is rendered as one period of a periodic signal: note tails that run past the
// end are added back at the start, the low-frequency movements complete whole cycles per
// loop, and every filter and the reverb are run once over the loop to reach their steady
// state before the pass that is kept. The last sample then leads into the first exactly
// as any sample leads into the next.

namespace {

constexpr double kBeat = 0.875;  // ~68.6 beats a minute
constexpr int kBeats = 32;       // four chords of eight beats: 28 s
constexpr double kLoopSeconds = kBeat * kBeats;

class Loop {
 public:
  Loop() : b_(samplesFor(kLoopSeconds)) {}
  std::size_t size() const { return b_.size(); }
  void add(std::size_t i, double v) { b_[i % b_.size()] += static_cast<float>(v); }
  Buffer& buffer() { return b_; }

 private:
  Buffer b_;
};

// Runs `p` over a copy first, so the state it carries into the kept pass is the one it
// would have after the loop had already played once. `p` must keep its state between calls.
template <class Processor>
void processCircular(Buffer& b, Processor&& p) {
  Buffer warm = b;
  p(warm);
  p(b);
}

struct Voice {
  double startBeat, beats, midi, level;
};

// Sustained tone: slow rise, hold, slow fall after its length; a few detuned copies
// make it shimmer like a chorus of strings far away.
void renderSustained(Loop& out, const Wavetable& table, const Voice& v, double attack,
                     double release, Rng& rng) {
  static constexpr std::array<double, 3> kCents{-5.0, 0.0, 6.0};
  const double hz = midiHz(v.midi);
  const double hold = v.beats * kBeat;
  const std::size_t start = samplesFor(v.startBeat * kBeat);
  const std::size_t n = samplesFor(hold + release);
  std::array<double, kCents.size()> phase{}, step{};
  for (std::size_t k = 0; k < kCents.size(); ++k) {
    phase[k] = rng.unit();
    step[k] = hz * std::exp2(kCents[k] / 1200.0) / kRate;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const double t = secondsAt(i);
    const double env = smoothRamp(t, attack) * (1.0 - smoothRamp(t - hold, release));
    double s = 0;
    for (std::size_t k = 0; k < kCents.size(); ++k) {
      s += table.at(phase[k]);
      phase[k] += step[k];
      phase[k] -= std::floor(phase[k]);
    }
    out.add(start + i, v.level * env * s / static_cast<double>(kCents.size()));
  }
}

// Glassy melody note: quick soft onset, long natural decay, slight late vibrato.
void renderBell(Loop& out, const Wavetable& table, const Voice& v) {
  const double hz = midiHz(v.midi);
  const double hold = v.beats * kBeat;
  constexpr double kRelease = 0.8;
  const std::size_t start = samplesFor(v.startBeat * kBeat);
  const std::size_t n = samplesFor(hold + kRelease);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = secondsAt(i);
    const double env = smoothRamp(t, 0.035) * std::exp(-t / 1.6) *
                       (1.0 - smoothRamp(t - hold, kRelease));
    const double vib = 1.0 + 0.0025 * smoothRamp(t, 0.6) * std::sin(kTwoPi * 4.7 * t);
    phase += hz * vib / kRate;
    phase -= std::floor(phase);
    out.add(start + i, v.level * env * table.at(phase));
  }
}

// Mono room in the usual comb-and-allpass form, with damping in the comb feedback so
// the tail darkens as it fades.
class Reverb {
 public:
  Reverb() {
    for (std::size_t k = 0; k < kCombLen.size(); ++k) comb_[k].assign(kCombLen[k], 0.0f);
    for (std::size_t k = 0; k < kApLen.size(); ++k) ap_[k].assign(kApLen[k], 0.0f);
  }
  void operator()(Buffer& b) {
    for (float& s : b) {
      const float in = s * 0.25f;
      float acc = 0;
      for (std::size_t k = 0; k < comb_.size(); ++k) {
        float& cell = comb_[k][combPos_[k]];
        const float y = cell;
        damp_[k] = y * (1 - kDamp) + damp_[k] * kDamp;
        cell = in + damp_[k] * kFeedback;
        combPos_[k] = (combPos_[k] + 1) % comb_[k].size();
        acc += y;
      }
      for (std::size_t k = 0; k < ap_.size(); ++k) {
        float& cell = ap_[k][apPos_[k]];
        const float y = cell - acc;
        cell = acc + cell * 0.5f;
        apPos_[k] = (apPos_[k] + 1) % ap_[k].size();
        acc = y;
      }
      s = acc;
    }
  }

 private:
  static constexpr std::array<std::size_t, 4> kCombLen{743, 797, 853, 911};
  static constexpr std::array<std::size_t, 2> kApLen{278, 221};
  static constexpr float kFeedback = 0.86f;
  static constexpr float kDamp = 0.35f;
  std::array<std::vector<float>, 4> comb_;
  std::array<std::vector<float>, 2> ap_;
  std::array<std::size_t, 4> combPos_{};
  std::array<std::size_t, 2> apPos_{};
  std::array<float, 4> damp_{};
};

// A minor with a drifting, unresolved colour: Am9, Fmaj7#11, Dm9, then E sus4 that
// sinks to E and leads back to the top.
constexpr std::array<Voice, 21> kPad{{
    {0, 8, 57, 1.0}, {0, 8, 64, 0.8}, {0, 8, 67, 0.7}, {0, 8, 71, 0.55}, {0, 8, 72, 0.45},
    {8, 8, 53, 1.0}, {8, 8, 60, 0.8}, {8, 8, 64, 0.7}, {8, 8, 69, 0.55}, {8, 8, 71, 0.4},
    {16, 8, 50, 1.0}, {16, 8, 57, 0.8}, {16, 8, 60, 0.7}, {16, 8, 64, 0.55}, {16, 8, 65, 0.45},
    {24, 8, 52, 1.0}, {24, 8, 59, 0.8}, {24, 8, 62, 0.7}, {24, 4, 69, 0.55}, {28, 4, 68, 0.55},
    {24, 8, 71, 0.35},
}};

constexpr std::array<Voice, 4> kBass{{
    {0, 8, 45, 1.0}, {8, 8, 41, 1.0}, {16, 8, 38, 1.0}, {24, 8, 40, 1.0},
}};

constexpr std::array<Voice, 17> kMelody{{
    {1, 1.5, 76, 0.9}, {2.5, 0.5, 74, 0.6}, {3, 2, 72, 0.8}, {6, 2, 71, 0.7},
    {9, 1, 69, 0.8}, {10, 1, 72, 0.7}, {11, 3, 76, 0.9}, {14.5, 1.5, 71, 0.6},
    {17, 1.5, 77, 0.9}, {18.5, 0.5, 76, 0.6}, {19, 2, 74, 0.8}, {22, 2, 69, 0.7},
    {25, 1, 71, 0.8}, {26, 1, 74, 0.7}, {27, 2, 72, 0.85}, {29.5, 1.5, 71, 0.7},
    {31, 1, 68, 0.45},
}};

}  // namespace

Buffer makeBgSound() {
  Rng rng(0x5EEDu);
  const Wavetable padTone({1.0, 0.45, 0.22, 0.12, 0.06, 0.03});
  const Wavetable bassTone({1.0, 0.25, 0.07});
  const Wavetable bellTone({1.0, 0.16, 0.04});

  Loop pad, bass, bell, air;
  for (const Voice& v : kPad) renderSustained(pad, padTone, v, 2.2, 2.4, rng);
  for (const Voice& v : kBass) renderSustained(bass, bassTone, v, 0.9, 2.0, rng);
  for (const Voice& v : kMelody) renderBell(bell, bellTone, v);
  for (std::size_t i = 0; i < air.size(); ++i) air.add(i, rng.bipolar());

  const std::size_t n = pad.size();
  processCircular(pad.buffer(),
                  [f = Biquad::lowpass(1500, 0.7)](Buffer& b) mutable { f.process(b); });
  // Ventilation hush: noise kept low and narrow so it reads as a room, not hiss.
  processCircular(air.buffer(), [bp = Biquad::bandpass(420, 0.6),
                                 lp = Biquad::lowpass(900, 0.7)](Buffer& b) mutable {
    bp.process(b);
    lp.process(b);
  });

  Buffer send(n);
  for (std::size_t i = 0; i < n; ++i) send[i] = 0.9f * bell.buffer()[i] + 0.25f * pad.buffer()[i];
  processCircular(send, Reverb());

  // Slow swells with a whole number of cycles per loop, so they meet themselves at the seam.
  Buffer mix(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double cyc = static_cast<double>(i) / static_cast<double>(n);
    const double breathe = 1.0 + 0.10 * std::sin(kTwoPi * 2 * cyc);
    const double airSwell = 1.0 + 0.35 * std::sin(kTwoPi * 3 * cyc + 1.0);
    mix[i] = static_cast<float>(0.55 * breathe * pad.buffer()[i] + 0.45 * bass.buffer()[i] +
                                0.50 * bell.buffer()[i] + 0.55 * send[i] +
                                0.10 * airSwell * air.buffer()[i]);
  }
  processCircular(mix, [f = Biquad::lowpass(4200, 0.6)](Buffer& b) mutable { f.process(b); });

  double mean = 0;
  for (float s : mix) mean += s;
  mean /= static_cast<double>(n);
  for (float& s : mix) s -= static_cast<float>(mean);
  normalizeTo(mix, kMusicPeakDb);
  return mix;
}

std::vector<Sound> makeAll() {
  return {{"Button", makeButton()},
          {"object", makeObject()},
          {"numtext", makeNumtext()},
          {"bgSound", makeBgSound()}};
}

}  // namespace soundgen
