/*
 * Builds short mono sound effects as float samples from noise, sines and filtered pulses. make()
 * seeds a Maker from the effect and tune names, finds the effect's function in a table and runs
 * it. That function first sizes the buffer with length(), then mixes layers in with add(),
 * directly or through helpers such as thump() and bell(). Noisy layers draw from the Maker's one
 * generator, so adding, removing or reordering a draw changes the noise that follows. The result
 * leaves make() unlevelled; level() is a separate step that measures RMS and peak and scales in
 * place.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace engine::synth {

namespace {

constexpr float kPi = 3.14159265f;

// The same noise on every run, so a sound is the same each time it is made.
struct Noise {
    // Must not be zero: shifts and xors keep zero at zero, and the output would stick at -1.
    // hash_of() never returns zero for this reason.
    uint32_t state;
    float operator()() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on -1..1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// FNV-1a over the bytes, wrapping at 32 bits. The cast to unsigned char gives the same hash
// whether plain char is signed or not.
uint32_t hash_of(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Setting the low bit keeps the result nonzero, as Noise needs; two hashes that differ only in
    // that bit become one seed.
    return h | 1u;
}

// One-pole filter: each call moves y the fraction k of the way to x, so with k = 0.5 a steady
// input of 1 gives 0.5, then 0.75. The effects also use x - low(x) for the highs and a(x) - b(x),
// with a larger k in a, for a band between. k is per sample, so the same k cuts at a higher
// frequency when the rate is higher.
struct Lowpass {
    float k, y = 0;
    float operator()(float x) { return y += k * (x - y); }
};

// A two-pole resonance: a vowel's formant, a bell's ring.
struct Resonator {
    float a1, a2, b0, y1 = 0, y2 = 0;
    Resonator(float hz, float width, int rate) {
        // r is the pole radius; a positive width keeps it below 1, so the ringing dies away. A
        // width of 90 at 8000 Hz gives about 0.965, and a wider band gives a smaller r and a
        // shorter ring.
        float r = std::exp(-kPi * width / static_cast<float>(rate));
        a1 = 2 * r * std::cos(2 * kPi * hz / static_cast<float>(rate));
        a2 = r * r;
        b0 = 1 - r;
    }
    float operator()(float x) {
        float y = b0 * x + a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Rises over `in` seconds, falls over the last `out`.
float fade(float t, float length, float in, float out) {
    // A zero `in` or `out` turns that ramp off instead of dividing by zero. With length 1.4, in
    // 0.06 and out 0.3, the value is 0.5 at t = 0.03 and again at t = 1.25.
    if (t < 0 || t > length) return 0;
    return std::min({1.0f, in > 0 ? t / in : 1.0f, out > 0 ? (length - t) / out : 1.0f});
}

// Holds one sound while it is made. rate and the noise seed are set once by make(), and the layers
// add up in `out` with no limit on their sum.
struct Maker {
    int rate;
    Noise noise;
    std::vector<float> out;

    float dt() const { return 1.0f / static_cast<float>(rate); }
    // Truncates to whole samples; seconds must not be negative, since the result is unsigned.
    size_t frames(float seconds) const { return static_cast<size_t>(seconds * static_cast<float>(rate)); }
    float time(size_t i) const { return static_cast<float>(i) * dt(); }
    // Has to come before the first add(): on an empty buffer add() does nothing, and a later call
    // here wipes what was mixed so far.
    void length(float seconds) { out.assign(frames(seconds), 0.0f); }

    // Adds `f(t)` for `seconds` from `at`, wrapping round the end so a loop has no seam.
    void add(float at, float seconds, const std::function<float(float)>& f) {
        // `f` gets the time since `at`, not since the clip's start, and is called once per sample
        // in order. Callers rely on that to carry phases and filter states from one sample to the
        // next. It has finished by the time add() returns, so lambdas may capture locals by
        // reference.
        size_t start = frames(at), n = frames(seconds);
        for (size_t i = 0; i < n && !out.empty(); ++i)
            out[(start + i) % out.size()] += f(time(i));
    }

    // A body thump: a sine falling in pitch with a soft noisy knock.
    void thump(float at, float from_hz, float to_hz, float gain, float seconds) {
        // The pitch changes over time, so the phase is summed step by step; sin(2 * pi * hz * t)
        // with a moving hz would give the wrong pitch. The lambda copies phase and knock, while
        // noise stays the Maker's own through `this`.
        float phase = 0;
        Lowpass knock{0.05f};
        add(at, seconds, [=, this](float t) mutable {
            float hz = to_hz + (from_hz - to_hz) * std::exp(-t * 18);
            phase += 2 * kPi * hz * dt();
            // The 4 ms rise avoids a click. Dividing by `seconds` makes the decay reach exp(-5),
            // under 1%, at the end of a thump of whatever length.
            float env = std::min(1.0f, t / 0.004f) * std::exp(-t * 5 / seconds);
            return gain * env * (std::sin(phase) + 0.6f * knock(noise()) * std::exp(-t * 60));
        });
    }

    // A bell-like note: a few partials dying at different speeds.
    void bell(float at, float hz, float gain, float seconds) {
        // The pitch is fixed, so phases come straight from t and no state is needed. The upper
        // partials sit slightly off 2 and 4 times hz, which keeps them from fusing into a plain
        // harmonic tone.
        add(at, seconds, [=](float t) {
            // The last 30 ms ramp to zero. In a 0.03 s note, as zip() uses, that ramp spans the
            // whole note.
            float env = std::min(1.0f, t / 0.003f) * fade(t, seconds, 0, 0.03f);
            return gain * env *
                   (std::sin(2 * kPi * hz * t) * std::exp(-t * 3) +
                    0.35f * std::sin(2 * kPi * hz * 2.01f * t) * std::exp(-t * 6) +
                    0.15f * std::sin(2 * kPi * hz * 3.98f * t) * std::exp(-t * 10));
        });
    }

    // A voiced sound through two formants: `hz(t)` the pitch, `env(t)` the loudness.
    void voice(float at, float seconds, float f1, float f2, const std::function<float(float)>& hz,
               const std::function<float(float)>& env) {
        float phase = 0;
        // Built once per call, so successive voices do not ring into each other.
        Resonator r1(f1, 90, rate), r2(f2, 140, rate);
        add(at, seconds, [=, this](float t) mutable {
            phase += hz(t) * dt();
            // Wrapping to 0..1 keeps the sawtooth below within -1..1; its jump once per pitch
            // period is what sets the two resonators ringing.
            phase -= std::floor(phase);
            float pulse = 2 * phase - 1 + 0.05f * noise();
            return env(t) * (r1(pulse) * 6 + r2(pulse) * 3);
        });
    }

    // A rising bubble.
    void bubble(float at, float hz, float gain) {
        float phase = 0;
        add(at, 0.09f, [=, this](float t) mutable {
            // The pitch climbs to about 1.5 times hz by the end of the 0.09 s.
            phase += 2 * kPi * hz * (1 + 6 * t) * dt();
            return gain * std::sin(phase) * std::min(1.0f, t / 0.004f) * std::exp(-t * 40);
        });
    }

    // A motor: a buzz whose speed spins up at the start and down at the end.
    void motor(float seconds, float low_hz, float high_hz, float whine, float grit) {
        // Starts at 0 and shapes its own spin-up and spin-down, so callers pass the same seconds
        // as their clip length.
        float phase = 0, whine_phase = 0;
        Lowpass smooth{0.25f};
        add(0, seconds, [=, this](float t) mutable {
            // speed drives both pitch and loudness. For drill() (1.4 s, 60 to 260 Hz) it is 0.5 at
            // t = 0.09, giving 160 Hz, and stays at 1 from 0.18 s to 1.15 s.
            float speed = std::min({1.0f, t / 0.18f, (seconds - t) / 0.25f});
            speed = std::max(0.0f, speed);
            float hz = low_hz + (high_hz - low_hz) * speed;
            phase += hz * dt();
            phase -= std::floor(phase);
            // The whine follows the motor at 7.3 times its pitch, with a phase of its own because
            // the buzz phase is wrapped.
            whine_phase += 2 * kPi * hz * 7.3f * dt();
            float saw = smooth(2 * phase - 1);
            float rattle = 1 + 0.3f * std::sin(2 * kPi * 31 * t);
            // A noise value is drawn even when grit is 0, so the air that suction() adds
            // afterwards depends on this draw.
            return speed * (saw * rattle + whine * std::sin(whine_phase) + grit * noise());
        });
    }
};

using Effect = void (*)(Maker&, const std::string& tune);

void heartbeat(Maker& m, const std::string&) {
    // One lub-dub at 66 beats a minute: looping the clip keeps the resting rate.
    m.length(60.0f / 66.0f);
    // The second thump is higher, shorter and quieter; the first has ended at 0.16 s, well before
    // 0.27 s.
    m.thump(0.0f, 95, 48, 1.0f, 0.16f);
    m.thump(0.27f, 110, 58, 0.7f, 0.13f);
}

void breath(Maker& m, const std::string&) {
    // In, a short rest, out: noise shaped by the airflow.
    m.length(2.9f);
    Lowpass a{0.18f}, b{0.02f};
    m.add(0, 2.9f, [&](float t) {
        // Half a sine for each direction: in from 0 to 1.1 s, out from 1.35 to 2.75 s, silence
        // between and after. Squaring below softens the ends, and the out-breath peaks at 0.8
        // squared, 0.64.
        float in = t < 1.1f ? std::sin(kPi * t / 1.1f) : 0.0f;
        float out = t > 1.35f && t < 2.75f ? 0.8f * std::sin(kPi * (t - 1.35f) / 1.4f) : 0.0f;
        // Drawn once because both filters must see the same sample for their difference to be a
        // band.
        float x = m.noise();
        return (a(x) - b(x)) * (in * in + out * out) * 3;
    });
}

void hiss(Maker& m, const std::string&) {
    // Oxygen from a mask: steady high noise with a little flutter.
    m.length(1.4f);
    Lowpass low{0.35f};
    m.add(0, 1.4f, [&](float t) {
        float x = m.noise();
        // The 9 Hz flutter moves the loudness between 0.7 and 1.
        return (x - low(x)) * fade(t, 1.4f, 0.06f, 0.3f) * (0.85f + 0.15f * std::sin(2 * kPi * 9 * t));
    });
}

void drill(Maker& m, const std::string&) {
    m.length(1.4f);
    m.motor(1.4f, 60, 260, 0.35f, 0.08f);
}

void laser(Maker& m, const std::string&) {
    // A hum with a rising start and a falling stop.
    m.length(1.1f);
    float phase = 0;
    m.add(0, 1.1f, [&](float t) {
        // The pitch factor climbs from 0.6 to 1 in the first 0.12 s and falls back to 0.6 over the
        // last 0.15 s, so the hum goes from 252 Hz to 420 Hz and back, before the slight 6 Hz
        // wobble.
        float bend = t < 0.12f   ? 0.6f + 0.4f * t / 0.12f
                     : t > 0.95f ? 1.0f - 0.4f * (t - 0.95f) / 0.15f
                                 : 1.0f;
        float hz = 420 * bend * (1 + 0.01f * std::sin(2 * kPi * 6 * t));
        phase += 2 * kPi * hz * m.dt();
        // The overtones are multiples of the one running phase, so they follow each bend in pitch
        // exactly.
        float x =
            std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase) + 0.05f * m.noise();
        return x * fade(t, 1.1f, 0.03f, 0.08f);
    });
}

void suction(Maker& m, const std::string&) {
    // A low pump hum under a gurgling draw of air.
    m.length(1.3f);
    m.motor(1.3f, 40, 95, 0.05f, 0.0f);
    Lowpass a{0.12f}, b{0.015f};
    m.add(0, 1.3f, [&](float t) {
        float x = m.noise();
        // The inner 3 Hz sine shifts the phase of the 7 Hz one, so the gurgle speeds up and slows
        // down; its level stays within 0.2 to 1.
        float gurgle = 0.6f + 0.4f * std::sin(2 * kPi * 7 * t + 2 * std::sin(2 * kPi * 3 * t));
        return 1.6f * (a(x) - b(x)) * gurgle * fade(t, 1.3f, 0.15f, 0.25f);
    });
}

void spray(Maker& m, const std::string&) {
    m.length(0.4f);
    Lowpass low{0.5f};
    m.add(0, 0.4f, [&](float t) {
        float x = m.noise();
        // The decay alone would still leave about 13% at 0.4 s, so the last 50 ms are faded to end
        // without a click.
        return (x - low(x)) * std::min(1.0f, t / 0.01f) * std::exp(-t * 5) * fade(t, 0.4f, 0, 0.05f);
    });
}

void bubbles(Maker& m, const std::string&) {
    m.length(1.0f);
    for (int i = 0; i < 8; ++i) {
        // The jitter is at most 0.06 s against a spacing of 0.1 s, so bubbles start in order. The
        // last one starts by 0.76 s and ends by 0.85 s, inside the clip.
        float at = 0.1f * static_cast<float>(i) + 0.03f * (m.noise() + 1);
        m.bubble(at, 450 + 350 * (m.noise() + 1), 0.6f + 0.2f * m.noise());
    }
}

void splash(Maker& m, const std::string&) {
    m.length(0.8f);
    Lowpass low{0.3f};
    m.add(0, 0.5f, [&](float t) { return low(m.noise()) * std::min(1.0f, t / 0.005f) * std::exp(-t * 9); });
    for (int i = 0; i < 5; ++i)
        m.bubble(0.1f + 0.1f * static_cast<float>(i), 600 + 300 * (m.noise() + 1), 0.4f);
}

void melody(Maker& m, const std::string& tune) {
    // Sixteen beats of a pentatonic tune with a soft bass, one tune per hospital; the tail wraps round the
    // start so the loop has no seam.
    uint32_t h = hash_of(tune);
    // Semitones above the key note, five to the octave; `step` is an index into this list.
    static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // The tempo and key come from the hash: a beat of 0.45, 0.5 or 0.55 s, and a shift of -3 to 3
    // semitones.
    float beat = 0.45f + 0.05f * static_cast<float>(h % 3);
    int key = static_cast<int>((h >> 3) % 7) - 3;
    m.length(16 * beat);
    auto hz = [](int semitones) { return 261.63f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); };
    // A generator of its own, seeded from the tune alone, picks the notes.
    Noise pick{h};
    int step = 2;
    for (int n = 0; n < 16; ++n) {
        // Moves at most two scale steps from the previous note, and the clamp keeps the index
        // within the eight entries. The state is read before pick() advances it, so the first move
        // comes from the hash itself.
        step = std::clamp(step + static_cast<int>(pick.state % 5) - 2, 0, 7);
        pick();
        // Only the last beat of each group of four may rest, about one time in three. The bass
        // plays on the first beat of a group, so this `continue` never drops it.
        if (n % 4 == 3 && pick() > 0.3f) continue;  // a breath in the tune
        // Notes last 1.8 beats and overlap the next. One on the last beat starts at 15 and ends at
        // 16.8, so its final 0.8 beat lands on the start of the loop.
        m.bell(static_cast<float>(n) * beat, hz(kScale[step] + key), 0.5f, beat * 1.8f);
        if (n % 4 == 0)
            m.bell(static_cast<float>(n) * beat, hz(key - 12 + (n % 8 == 0 ? 0 : 7)), 0.35f, beat * 3.5f);
    }
}

void chime(Maker& m, const std::string&) {
    m.length(1.0f);
    // A rising C major chord (C, E, G) whose last note ends at 0.99 s, just inside the clip.
    // make() also uses it for unknown effects.
    m.bell(0.0f, 523.25f, 0.6f, 0.9f);
    m.bell(0.12f, 659.25f, 0.6f, 0.85f);
    m.bell(0.24f, 783.99f, 0.7f, 0.75f);
}

void sparkle(Maker& m, const std::string&) {
    m.length(0.9f);
    for (int i = 0; i < 7; ++i)
        m.bell(0.08f * static_cast<float>(i), 2000 + 900 * (m.noise() + 1), 0.35f, 0.4f);
}

void pop(Maker& m, const std::string&) {
    m.length(0.14f);
    float phase = 0;
    m.add(0, 0.14f, [&](float t) {
        // The pitch drops from 980 Hz towards 280 Hz within a few hundredths of a second.
        phase += 2 * kPi * (280 + 700 * std::exp(-t * 40)) * m.dt();
        return (std::sin(phase) + 0.3f * m.noise() * std::exp(-t * 300)) * std::exp(-t * 30) *
               std::min(1.0f, t / 0.002f);
    });
}

void thump(Maker& m, const std::string&) {
    m.length(0.3f);
    m.thump(0, 120, 45, 1.0f, 0.28f);
}

void whoosh(Maker& m, const std::string&) {
    m.length(0.55f);
    Lowpass sweep{0.02f};
    m.add(0, 0.55f, [&](float t) {
        // Opens the filter from 0.02 to 0.32 at the middle and closes it again, so the rush gets
        // brighter as it gets louder. Changing k leaves the filter's y alone, so the sound does
        // not jump.
        sweep.k = 0.02f + 0.3f * std::sin(kPi * t / 0.55f);
        return sweep(m.noise()) * std::sin(kPi * t / 0.55f) * 2;
    });
}

void scrape(Maker& m, const std::string&) {
    // Three strokes of a brush or a scraper.
    m.length(0.9f);
    Lowpass a{0.4f}, b{0.05f};
    m.add(0, 0.9f, [&](float t) {
        // The sine is zero at 0, 0.3, 0.6 and 0.9 s, which makes three strokes and ends the clip
        // on silence without a fade.
        float stroke = std::pow(std::abs(std::sin(kPi * t / 0.3f)), 1.5f);
        float x = m.noise() * (1 + 0.5f * std::sin(2 * kPi * 45 * t));
        return (a(x) - b(x)) * stroke * 1.5f;
    });
}

void snip(Maker& m, const std::string&) {
    m.length(0.3f);
    for (float at : {0.0f, 0.1f}) {
        // Declared inside the loop so the second click starts from a fresh filter, like the first.
        Lowpass low{0.4f};
        m.add(at, 0.006f, [&](float) {
            float x = m.noise();
            return x - low(x);
        });
        m.bell(at, 3100, 0.25f, 0.12f);
    }
}

void tick(Maker& m, const std::string&) {
    m.length(0.08f);
    Lowpass low{0.3f};
    m.add(0, 0.004f, [&](float) {
        float x = m.noise();
        return x - low(x);
    });
    m.bell(0, 2500, 0.3f, 0.06f);
}

void monitor(Maker& m, const std::string&) {
    // A medical device's double beep, square-ish and short.
    m.length(0.45f);
    for (float at : {0.0f, 0.16f})
        m.add(at, 0.09f, [](float t) {
            // 3120 Hz below is three times this tone; a little third harmonic is what gives the
            // square-wave edge.
            float x = std::sin(2 * kPi * 1040 * t);
            return (x + 0.2f * std::sin(2 * kPi * 3120 * t)) * fade(t, 0.09f, 0.005f, 0.01f);
        });
}

void zip(Maker& m, const std::string&) {
    m.length(0.35f);
    // Ticks start every 18 ms and last 30 ms, so neighbours overlap, and they climb from 1500 to
    // 2520 Hz.
    for (int i = 0; i < 18; ++i)
        m.bell(0.018f * static_cast<float>(i), 1500 + 60 * static_cast<float>(i), 0.2f, 0.03f);
}

void squelch(Maker& m, const std::string&) {
    // Something soft and wet: low noise with a wobbling opening.
    m.length(0.4f);
    Lowpass low{0.05f};
    m.add(0, 0.4f, [&](float t) {
        // The filter opens and closes 14 times a second, k going from 0.03 to 0.13; the factor 4
        // below makes up for the level such a low filter takes away.
        low.k = 0.03f + 0.1f * (0.5f + 0.5f * std::sin(2 * kPi * 14 * t));
        return low(m.noise()) * 4 * fade(t, 0.4f, 0.02f, 0.15f);
    });
}

void hum(Maker& m, const std::string&) {
    // A "hmm" of a patient: a voiced sound with closed lips, falling in pitch.
    m.length(0.6f);
    m.voice(
        0, 0.6f, 300, 1200, [](float t) { return 150 - 40 * t; },
        [](float t) { return fade(t, 0.6f, 0.05f, 0.2f); });
}

void giggle(Maker& m, const std::string&) {
    m.length(0.75f);
    for (int i = 0; i < 5; ++i) {
        // Each laugh starts 18 Hz lower, from 360 down to 288, and drops another 20 Hz over its
        // 0.1 s.
        float start = 360 - 18 * static_cast<float>(i);
        m.voice(
            0.14f * static_cast<float>(i), 0.1f, 400, 2300, [=](float t) { return start - 200 * t; },
            [](float t) { return fade(t, 0.1f, 0.01f, 0.04f); });
    }
}

void cry(Maker& m, const std::string&) {
    m.length(1.1f);
    m.voice(
        0, 1.1f, 750, 1300, [](float t) { return 430 - 90 * t + 12 * std::sin(2 * kPi * 6 * t); },
        [](float t) { return fade(t, 1.1f, 0.08f, 0.3f); });
}

// The one list of effects: names() and make() both read it, so a new effect needs an entry here to
// be playable and to be accepted by SoundTable.
const std::map<std::string, Effect>& all_effects() {
    static const std::map<std::string, Effect> all = {{"heartbeat", heartbeat},
                                                      {"breath", breath},
                                                      {"hiss", hiss},
                                                      {"drill", drill},
                                                      {"laser", laser},
                                                      {"suction", suction},
                                                      {"spray", spray},
                                                      {"bubbles", bubbles},
                                                      {"melody", melody},
                                                      {"chime", chime},
                                                      {"pop", pop},
                                                      {"thump", thump},
                                                      {"whoosh", whoosh},
                                                      {"scrape", scrape},
                                                      {"snip", snip},
                                                      {"monitor", monitor},
                                                      {"hum", hum},
                                                      {"giggle", giggle},
                                                      {"cry", cry},
                                                      {"tick", tick},
                                                      {"zip", zip},
                                                      {"squelch", squelch},
                                                      {"splash", splash},
                                                      {"sparkle", sparkle}};
    return all;
}

template <typename T>
float rms_of(const T* s, size_t n, float scale) {
    // Minus infinity stands for no level, for an empty buffer as for silence; gain_for() tests for
    // it.
    if (n == 0) return -std::numeric_limits<float>::infinity();
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        double v = static_cast<double>(s[i]) / scale;
        sum += v * v;
    }
    // 10 rather than 20 times the logarithm, because the mean is of squares: a steady 0.1 gives
    // 0.01 and so -20 dB.
    return sum <= 0 ? -std::numeric_limits<float>::infinity()
                    : static_cast<float>(10 * std::log10(sum / static_cast<double>(n)));
}

// The gain that brings samples to the target without passing the peak.
template <typename T>
float gain_for(const T* s, size_t n, float scale, float target_db) {
    float rms = rms_of(s, n, scale);
    // Leaves silence and empty buffers alone, and ensures that peak is above zero in the division
    // below.
    if (!std::isfinite(rms)) return 1;
    float peak = 0;
    for (size_t i = 0; i < n; ++i)
        peak = std::max(peak, std::abs(static_cast<float>(s[i]) / scale));
    // The smaller gain wins. At -40 dB with a -20 dB target the first is 10; a peak of 0.2 allows
    // only 4.75, so the sound ends up below the target.
    return std::min(std::pow(10.0f, (target_db - rms) / 20), kPeak / peak);
}

}  // namespace

// Names come out in alphabetical order, the key order of the map.
std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& [name, effect] : all_effects())
        out.push_back(name);
    return out;
}

std::vector<float> make(const std::string& effect, const std::string& tune, int rate) {
    // Rates under 8000 are raised to 8000, so the samples are then at that rate. The tune is part
    // of the seed, so it also varies the noise of effects that ignore their tune argument.
    Maker m{std::max(8000, rate), Noise{hash_of(effect + "/" + tune)}, {}};
    auto it = all_effects().find(effect);
    (it == all_effects().end() ? chime : it->second)(m, tune);
    // The move is needed: a member of a local object would otherwise be copied on return.
    return std::move(m.out);
}

float rms_db(const float* samples, size_t n) {
    return rms_of(samples, n, 1.0f);
}
float rms_db(const int16_t* samples, size_t n) {
    // Divides by 32768 so that the lowest 16-bit value is exactly -1.
    return rms_of(samples, n, 32768.0f);
}

void level(std::vector<float>& samples, float target_db) {
    float g = gain_for(samples.data(), samples.size(), 1.0f, target_db);
    for (float& v : samples)
        v = std::clamp(v * g, -1.0f, 1.0f);
}

void level(int16_t* samples, size_t n, float target_db) {
    float g = gain_for(samples, n, 32768.0f, target_db);
    // Rounds and clamps before narrowing, so a value cannot wrap round to the opposite sign. The
    // bounds are long because lround() returns long and std::clamp takes one type.
    for (size_t i = 0; i < n; ++i)
        samples[i] = static_cast<int16_t>(
            std::clamp(std::lround(static_cast<float>(samples[i]) * g), -32767L, 32767L));
}

}  // namespace engine::synth
