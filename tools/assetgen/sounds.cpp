// The ten sounds, synthesized: footsteps, thuds, clicks, the grinding of a
// secret wall, door ratchets and the stairs. Every sound fades in and out so
// it starts and ends at silence, without a click.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "image.h"
#include "wav_writer.h"

namespace {

constexpr double Rate = Sound_Rate;
constexpr double Tau = 2 * std::numbers::pi;

using Signal = std::vector<double>;

double Seconds(std::size_t sample) { return static_cast<double>(sample) / Rate; }

Signal Silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * Rate), 0.0); }

// A repeatable white noise in -1..1.
class Noise_Source {
 public:
  explicit Noise_Source(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// One-pole low-pass at the given corner frequency.
class Low_Pass {
 public:
  explicit Low_Pass(double hz) : a_(1 - std::exp(-Tau * hz / Rate)) {}
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_;
  double y_ = 0;
};

// Adds a sound into the mix at a time, scaled.
void Add(Signal& mix, const Signal& part, double at, double gain = 1.0) {
  const auto start = static_cast<std::size_t>(at * Rate);
  if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

// A thump: a low sine whose pitch drops, with low-passed noise, decaying.
Signal Thump(double seconds, double hz_from, double hz_to, double decay, double noise, double noise_hz,
             std::uint32_t seed) {
  Signal out = Silence(seconds);
  Noise_Source source(seed);
  Low_Pass lp1(noise_hz);
  Low_Pass lp2(noise_hz);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    const double hz = hz_to + (hz_from - hz_to) * std::exp(-t * 30);
    phase += Tau * hz / Rate;
    const double env = std::exp(-t * decay) * std::min(1.0, t / 0.002);
    out[i] = env * (std::sin(phase) + noise * lp2(lp1(source.Next())) * 3.0);
  }
  return out;
}

// A click: a short burst of two resonances and a little noise.
Signal Click(double seconds, double hz1, double hz2, double decay, std::uint32_t seed) {
  Signal out = Silence(seconds);
  Noise_Source source(seed);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    const double env = std::exp(-t * decay);
    out[i] = env * (0.6 * std::sin(Tau * hz1 * t) + 0.4 * std::sin(Tau * hz2 * t) + 0.3 * source.Next());
  }
  return out;
}

// A footstep: a soft thump with a gravelly crunch.
Signal Footstep(double hz, double crunch_hz, std::uint32_t seed) {
  Signal step = Thump(0.12, hz * 1.6, hz, 38, 0.9, crunch_hz, seed);
  Noise_Source grit(seed + 5);
  Low_Pass lp(crunch_hz * 3);
  for (std::size_t i = 0; i < step.size(); ++i) {
    const double t = Seconds(i);
    // A few grains of grit in the first 60 ms.
    if (grit.Next() > 0.93 && t < 0.06) step[i] += lp(grit.Next()) * 2.5 * std::exp(-t * 40);
  }
  return step;
}

// Simple echoes that grow denser: delayed, dulled copies fed back.
Signal With_Echo(const Signal& dry, double wet_from, double wet_to) {
  Signal out = dry;
  out.resize(dry.size() + static_cast<std::size_t>(0.6 * Rate), 0.0);
  const std::size_t delays[] = {static_cast<std::size_t>(0.043 * Rate), static_cast<std::size_t>(0.071 * Rate),
                                static_cast<std::size_t>(0.113 * Rate)};
  Low_Pass dull(1800);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double wet = wet_from + (wet_to - wet_from) * std::min(1.0, static_cast<double>(i) / static_cast<double>(dry.size()));
    double echo = 0;
    for (const std::size_t d : delays)
      if (i >= d) echo += out[i - d];
    out[i] += dull(echo) * wet * 0.22;  // loop gain below 1: the echoes die away
  }
  return out;
}

// Scales to a peak of 0.8, fades the ends and makes the 16-bit samples.
std::vector<std::int16_t> Finish(Signal s) {
  double peak = 1e-9;
  for (const double v : s) peak = std::max(peak, std::abs(v));
  const std::size_t fade_in = static_cast<std::size_t>(0.003 * Rate);
  const std::size_t fade_out = std::min(s.size() / 2, static_cast<std::size_t>(0.015 * Rate));
  std::vector<std::int16_t> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    double gain = 0.8 / peak;
    if (i < fade_in) gain *= static_cast<double>(i) / static_cast<double>(fade_in);
    const std::size_t left = s.size() - 1 - i;
    if (left < fade_out) gain *= static_cast<double>(left) / static_cast<double>(fade_out);
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767));
  }
  return out;
}

Signal Step_A() { return Footstep(85, 700, 11); }
Signal Step_B() { return Footstep(72, 540, 23); }

Signal Wall_Hit() {
  Signal mix = Thump(0.15, 110, 60, 26, 0.5, 400, 31);
  Add(mix, Click(0.012, 2400, 3700, 300, 37), 0.0, 0.5);
  return mix;
}

Signal Inventory_Click() {
  Signal mix = Click(0.03, 2200, 3300, 160, 41);
  Add(mix, Click(0.018, 1500, 2600, 220, 43), 0.011, 0.6);
  mix.resize(static_cast<std::size_t>(0.03 * Rate));
  return mix;
}

Signal Secret() {
  // Stone grinding: brown noise, slowly and unevenly modulated.
  Signal grind = Silence(1.1);
  Noise_Source source(53);
  Low_Pass lp(300);
  double brown = 0;
  for (std::size_t i = 0; i < grind.size(); ++i) {
    const double t = Seconds(i);
    brown = std::clamp(brown * 0.995 + source.Next() * 0.08, -1.0, 1.0);
    const double wobble = 0.6 + 0.4 * std::sin(Tau * 5.5 * t) * std::sin(Tau * 1.3 * t + 0.7);
    const double env = std::min(1.0, t / 0.1) * std::min(1.0, (1.1 - t) / 0.25);
    grind[i] = lp(brown) * wobble * env * 1.6;
  }
  // Then a bright chime.
  Signal chime = Silence(0.9);
  for (std::size_t i = 0; i < chime.size(); ++i) {
    const double t = Seconds(i);
    chime[i] = std::exp(-t * 4.5) * (0.5 * std::sin(Tau * 880 * t) + 0.3 * std::sin(Tau * 1320 * t) +
                                     0.2 * std::sin(Tau * 1760 * t) + 0.1 * std::sin(Tau * 2637 * t));
  }
  Signal mix;
  Add(mix, grind, 0.0);
  Add(mix, chime, 0.95, 1.0);
  return mix;
}

// A ratchet: clicks at 25 Hz whose ring moves from one pitch to another.
Signal Ratchet(double hz_from, double hz_to, std::uint32_t seed) {
  Signal mix;
  const int clicks = 8;
  for (int k = 0; k < clicks; ++k) {
    const double hz = hz_from + (hz_to - hz_from) * k / (clicks - 1);
    Add(mix, Click(0.03, hz, hz * 1.51, 140, seed + static_cast<std::uint32_t>(k)), k * 0.04,
        0.7 + 0.3 * ((k & 1) ? 0.6 : 1.0));
  }
  // A low mechanical hum under the clicks.
  Signal hum = Silence(0.34);
  for (std::size_t i = 0; i < hum.size(); ++i) {
    const double t = Seconds(i);
    hum[i] = 0.15 * std::sin(Tau * (hz_from / 12) * t) * std::min(1.0, t / 0.03);
  }
  Add(mix, hum, 0.0);
  mix.resize(static_cast<std::size_t>(0.35 * Rate));
  return mix;
}

Signal Door_Closed() {
  Signal mix = Thump(0.3, 90, 45, 11, 0.7, 250, 61);
  Signal ring = Silence(0.3);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const double t = Seconds(i);
    ring[i] = std::exp(-t * 14) * (std::sin(Tau * 163 * t) + 0.5 * std::sin(Tau * 241 * t));
  }
  Add(mix, ring, 0.0, 0.25);
  return mix;
}

Signal Door_Button() {
  Signal mix = Click(0.02, 2800, 4100, 250, 71);
  Add(mix, Thump(0.055, 220, 120, 60, 0.4, 600, 73), 0.025, 0.8);
  mix.resize(static_cast<std::size_t>(0.08 * Rate));
  return mix;
}

Signal Stairs() {
  // Eight steps, going away and echoing more as the stairwell deepens.
  Signal dry;
  for (int k = 0; k < 8; ++k) {
    const Signal step = (k & 1) ? Footstep(70 - k * 2, 520, 80 + static_cast<std::uint32_t>(k))
                                : Footstep(82 - k * 2, 650, 80 + static_cast<std::uint32_t>(k));
    Add(dry, step, 0.05 + k * 0.36, 1.0 - k * 0.07);
  }
  dry.resize(static_cast<std::size_t>(3.0 * Rate), 0.0);
  Signal wet = With_Echo(dry, 0.2, 1.0);
  wet.resize(static_cast<std::size_t>(3.4 * Rate));
  return wet;
}

struct Sound_Maker {
  const char* Name;
  std::function<Signal()> Make;
};

const Sound_Maker Sounds[] = {
    {"step01a.wav", Step_A},
    {"step01b.wav", Step_B},
    {"wall_hit.wav", Wall_Hit},
    {"inv_click1.wav", Inventory_Click},
    {"secret.wav", Secret},
    {"doormech1.wav", [] { return Ratchet(900, 1500, 91); }},
    {"doormech2.wav", [] { return Ratchet(1100, 650, 97); }},
    {"door_closed.wav", Door_Closed},
    {"door_button1.wav", Door_Button},
    {"stairs.wav", Stairs},
};

}  // namespace

std::vector<std::uint8_t> Synthesize_Sound(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& sound : Sounds)
    if (lower == sound.Name) return Encode_Wav(Finish(sound.Make()));
  return {};
}
