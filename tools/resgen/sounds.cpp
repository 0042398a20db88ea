// The bundle's sounds, synthesised from fixed recipes: oscillators with
// pitch contours, seeded noise, resonant filters for the animal voices, and
// exponential decays. Written as 8-bit mono PCM WAV at 22.05 kHz.

#include "sounds.h"

#include <QFile>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Samples per second, used for track sizes, oscillator phase steps and filter tuning, and written
// into the WAV header both as the sample rate and as the byte rate, which are equal for 8-bit
// mono.
constexpr int kRate = 22050;
using Curve = std::function<double(double)>; // value over time in seconds

// Xorshift32 generator; each sound passes its own fixed seed, so every run produces the same
// samples.
struct Noise {
    quint32 s;
    explicit Noise(quint32 seed) : s(seed) {}
    double next() // uniform in [-1, 1)
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The low 24 bits (0 to 0xffffff) divided by 0x800000 give [0, 2); subtracting 1 shifts
        // that to [-1, 1), so 0x800000 maps to 0.0.
        return (s & 0xffffff) / double(0x800000) - 1.0;
    }
};

// Resonant band-pass / low-pass / high-pass (the usual biquad recipes).
struct Biquad {
    enum Kind { BandPass, LowPass, HighPass };
    Kind kind;
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Biquad(Kind k, double freq, double q) : kind(k) { tune(freq, q); }
    void tune(double freq, double q)
    {
        // The frequency is capped at 0.45 of the rate (9922.5 Hz), which keeps w below pi; for
        // example, 3200 Hz gives w ≈ 0.912 rad.
        const double w = 2 * M_PI * std::min(freq, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q), cw = std::cos(w), a0 = 1 + alpha;
        switch (kind) {
        case BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
        case LowPass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
        case HighPass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
        }
        // Dividing every coefficient by a0 lets run() work without a division; a1 and a2 are the
        // same for all three kinds.
        b0 /= a0; b1 /= a0; b2 /= a0;
        a1 = -2 * cw / a0;
        a2 = (1 - alpha) / a0;
    }
    // A direct-form filter that keeps two past inputs and two past outputs, so samples must be fed
    // in order, and tune() changes the coefficients without clearing this history.
    double run(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
};

struct Track {
    std::vector<double> s;
    // The sample count is truncated, so 0.06 s gives 1323 samples.
    explicit Track(double seconds) : s(size_t(seconds * kRate), 0.0) {}
    double length() const { return double(s.size()) / kRate; }
    // Mixes o in from sample floor(at * kRate) onward, scaled by gain; any part of o past the end
    // of this track is dropped.
    void add(const Track &o, double at, double gain = 1.0)
    {
        const size_t off = size_t(at * kRate);
        for (size_t i = 0; i < o.s.size() && off + i < s.size(); ++i)
            s[off + i] += o.s[i] * gain;
    }
};

enum Wave { Sine, Saw, Square };

// One oscillator following a pitch curve, shaped by an amplitude curve.
Track tone(double seconds, Wave wave, const Curve &freq, const Curve &amp)
{
    Track t(seconds);
    double phase = 0;
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = double(i) / kRate;
        // Because the phase accumulates frequency / rate each sample, the waveform stays
        // continuous while the pitch curve moves.
        phase += freq(time) / kRate;
        // Wraps the phase into [0, 1); Saw then ramps from -1 to 1, and Square is +1 for the first
        // half of each cycle.
        phase -= std::floor(phase);
        double v = 0;
        switch (wave) {
        case Sine: v = std::sin(2 * M_PI * phase); break;
        case Saw: v = 2 * phase - 1; break;
        case Square: v = phase < 0.5 ? 1 : -1; break;
        }
        t.s[i] = v * amp(time);
    }
    return t;
}

Track noise(double seconds, quint32 seed, const Curve &amp)
{
    Track t(seconds);
    Noise n(seed);
    for (size_t i = 0; i < t.s.size(); ++i)
        t.s[i] = n.next() * amp(double(i) / kRate);
    return t;
}

// The track and the filter are taken by value, so each call starts from fresh filter state and
// leaves the caller's copies untouched.
Track filtered(Track t, Biquad f)
{
    for (double &v : t.s)
        v = f.run(v);
    return t;
}

// Sum of parallel band-passes whose centres may move with time: a vowel.
Track voiced(const Track &src, const std::vector<std::pair<Curve, double>> &formants, const std::vector<double> &gains)
{
    // gains must have at least as many entries as formants. Each formant runs its own band-pass
    // over the whole source, and the results are summed.
    Track out(src.length());
    for (size_t k = 0; k < formants.size(); ++k) {
        Biquad f(Biquad::BandPass, formants[k].first(0), formants[k].second);
        for (size_t i = 0; i < src.s.size(); ++i) {
            // The filter is retuned every 32 samples (about 1.45 ms) rather than on every sample.
            if (i % 32 == 0)
                f.tune(formants[k].first(double(i) / kRate), formants[k].second);
            out.s[i] += f.run(src.s[i]) * gains[k];
        }
    }
    return out;
}

Curve constant(double v) { return [v](double) { return v; }; }
Curve expSweep(double f0, double f1, double dur)
{
    // A geometric glide from f0 to f1 that holds f1 after dur; expSweep(280, 210, 0.2) gives 280 ·
    // 0.75^0.5 ≈ 242.5 Hz at 0.1 s.
    return [=](double t) { return f0 * std::pow(f1 / f0, std::min(t, dur) / dur); };
}
// Attack, then exponential decay with time constant tau.
Curve strike(double attack, double tau)
{
    // Rises linearly to 1, then falls to e^-1 ≈ 0.37 at attack + tau.
    return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}
// Attack, hold, release over a note of the given length.
Curve note(double attack, double release, double len)
{
    return [=](double t) {
        if (t < attack)
            return t / attack;
        // Falls linearly to 0 at len; max keeps any later time at 0.
        if (t > len - release)
            return std::max(0.0, (len - t) / release);
        return 1.0;
    };
}

Track bell(double f, double seconds, double tau)
{
    const double ratios[] = {1.0, 2.0, 2.76, 5.4};
    const double gains[] = {1.0, 0.45, 0.35, 0.15};
    Track t(seconds);
    for (int k = 0; k < 4; ++k)
        t.add(tone(seconds, Sine, constant(f * ratios[k]), strike(0.002, tau / (1 + k))), 0, gains[k]);
    return t;
}

Track chime()
{
    Track t(1.3);
    t.add(bell(1318.5, 1.3, 0.45), 0.0);
    // Starting at 0.4 with a length of 0.9, this bell ends exactly when the 1.3 s track does.
    t.add(bell(1046.5, 0.9, 0.5), 0.4);
    return t;
}

Track whistle()
{
    auto vib = [](Curve base, double rate) {
        // Vibrato of ±1.2% around the base pitch at the given rate in Hz.
        return [=](double t) { return base(t) * (1 + 0.012 * std::sin(2 * M_PI * rate * t)); };
    };
    Track t(0.95);
    t.add(tone(0.3, Sine, vib(expSweep(1100, 2600, 0.3), 7), note(0.02, 0.05, 0.3)), 0.0);
    const Curve upDown = [](double t) {
        // Rises from 1300 to 2700 Hz over 0.18 s, then falls and reaches 1500 Hz at 0.53 s, which
        // is the length of this tone.
        return t < 0.18 ? 1300 * std::pow(2700.0 / 1300, t / 0.18) : 2700 * std::pow(1500.0 / 2700, (t - 0.18) / 0.35);
    };
    t.add(tone(0.53, Sine, vib(upDown, 6), note(0.02, 0.15, 0.53)), 0.4);
    return t;
}

Track typewriter()
{
    Track key(0.06);
    // One keystroke is band-passed noise for the click plus a short sine thump gliding from 220 to
    // 120 Hz.
    key.add(filtered(noise(0.06, 7, strike(0.0005, 0.006)), Biquad(Biquad::BandPass, 3200, 0.9)), 0, 2.0);
    key.add(tone(0.06, Sine, expSweep(220, 120, 0.03), strike(0.001, 0.012)), 0, 0.6);
    Track t(1.15);
    for (double at : {0.0, 0.11, 0.2, 0.34, 0.43})
        t.add(key, at);
    Track ding(0.5);
    ding.add(tone(0.5, Sine, constant(2100), strike(0.001, 0.18)), 0, 0.5);
    ding.add(tone(0.5, Sine, constant(5300), strike(0.001, 0.08)), 0, 0.12);
    t.add(ding, 0.62);
    return t;
}

Track quack()
{
    const double len = 0.2;
    Track buzz = tone(len, Saw, expSweep(280, 210, len), [=](double t) {
        // The note envelope is wobbled at 42 Hz between 0.5 and 1.0 of its value.
        return note(0.012, 0.06, len)(t) * (0.75 + 0.25 * std::sin(2 * M_PI * 42 * t));
    });
    Track one = voiced(buzz, {{constant(950), 4.0}, {constant(1650), 5.0}, {constant(2700), 6.0}}, {1.0, 0.8, 0.35});
    Track t(0.48);
    t.add(one, 0.0);
    t.add(one, 0.27);
    return t;
}

Track photon()
{
    Track t(0.35);
    t.add(tone(0.35, Sine, expSweep(2600, 280, 0.35), strike(0.003, 0.12)), 0);
    // Slightly detuned and at half gain, so the pair beats at about 20 Hz at the start and about 3
    // Hz at the end.
    t.add(tone(0.35, Sine, expSweep(2620, 283, 0.35), strike(0.003, 0.12)), 0, 0.5);
    return t;
}

Track photon2()
{
    Track zap = filtered(tone(0.3, Square, expSweep(250, 2800, 0.3), note(0.005, 0.08, 0.3)),
                         Biquad(Biquad::LowPass, 4500, 0.7));
    Track t(0.62);
    t.add(zap, 0.0);
    // The same zap repeats at 0.32 s, quieter, as an echo.
    t.add(zap, 0.32, 0.35);
    return t;
}

Track bubble()
{
    struct Blip { double at, f0, f1, len; };
    const Blip blips[] = {{0, 380, 1100, 0.07}, {0.09, 520, 1500, 0.06}, {0.16, 300, 900, 0.09},
                          {0.3, 620, 1700, 0.05}, {0.38, 450, 1300, 0.07}};
    Track t(0.47);
    for (const Blip &b : blips)
        t.add(tone(b.len, Sine, expSweep(b.f0, b.f1, b.len), note(0.004, 0.03, b.len)), b.at);
    return t;
}

Track machineGun()
{
    Track shot(0.09);
    shot.add(filtered(noise(0.09, 99, strike(0.001, 0.02)), Biquad(Biquad::LowPass, 3500, 0.7)), 0);
    shot.add(tone(0.09, Sine, expSweep(95, 45, 0.07), strike(0.001, 0.03)), 0, 0.7);
    Track t(0.78);
    for (int i = 0; i < 8; ++i)
        t.add(shot, i * 0.09, i % 2 ? 0.85 : 1.0);
    return t;
}

Track explosion()
{
    Track t(1.3);
    t.add(filtered(noise(0.15, 3, strike(0.001, 0.04)), Biquad(Biquad::LowPass, 4000, 0.7)), 0, 1.0);
    // brown rumble: integrated white noise, lowered and slowly dying
    Track rumble = noise(1.3, 11, constant(1));
    double acc = 0;
    for (double &v : rumble.s) {
        // A leaky integrator: the 0.995 factor (a time constant of about 200 samples, or 9 ms)
        // keeps the sum from drifting away as pure integration would.
        acc = acc * 0.995 + v * 0.12;
        v = acc;
    }
    rumble = filtered(rumble, Biquad(Biquad::LowPass, 600, 0.7));
    const Curve env = strike(0.01, 0.4);
    // The envelope is applied after filtering, so the filter sees noise at a steady level.
    for (size_t i = 0; i < rumble.s.size(); ++i)
        rumble.s[i] *= env(double(i) / kRate);
    t.add(rumble, 0, 2.5);
    t.add(tone(1.0, Sine, expSweep(55, 30, 1.0), strike(0.005, 0.35)), 0, 0.5);
    return t;
}

Track bark()
{
    const double len = 0.15;
    Track src = tone(len, Saw, expSweep(600, 340, len), note(0.006, 0.08, len));
    // Noise mixed in at a quarter of the level adds breath to the saw.
    src.add(noise(len, 21, note(0.006, 0.08, len)), 0, 0.25);
    Track woof = voiced(src, {{expSweep(800, 600, len), 3.0}, {constant(1400), 4.0}, {constant(2600), 5.0}},
                        {1.0, 0.6, 0.2});
    Track t(0.46);
    t.add(woof, 0.0);
    t.add(woof, 0.3, 0.9);
    return t;
}

Track meow()
{
    const double len = 0.7;
    const Curve pitch = [](double t) {
        if (t < 0.18)
            return 520 * std::pow(780.0 / 520, t / 0.18);
        if (t < 0.3)
            return 780.0;
        // The pitch rises from 520 to 780 Hz in 0.18 s, holds until 0.3 s, and then falls to 430
        // Hz at 0.7 s.
        return 780 * std::pow(430.0 / 780, (t - 0.3) / 0.4);
    };
    // f1 starts rising at 0.15 s at 1600 Hz/s and reaches 750 Hz at 0.4 s; f2 falls at 5000 Hz/s
    // and stops at 1000 Hz at 0.41 s.
    const Curve f1 = [](double t) { return t < 0.15 ? 350.0 : std::min(750.0, 350 + (t - 0.15) * 1600); };
    const Curve f2 = [](double t) { return t < 0.15 ? 2300.0 : std::max(1000.0, 2300 - (t - 0.15) * 5000); };
    Track src = tone(len, Saw, pitch, note(0.05, 0.2, len));
    return voiced(src, {{f1, 3.0}, {f2, 4.0}, {constant(3200), 6.0}}, {1.0, 1.2, 0.3});
}

bool writeWav(const QString &path, Track t, bool normalise)
{
    // A short release so no sound ends on a click.
    const size_t tail = std::min(t.s.size(), size_t(0.02 * kRate));
    // The last sample is multiplied by 0 and the 441st from the end by 440/441; a track shorter
    // than 20 ms is faded along its whole length.
    for (size_t i = 0; i < tail; ++i)
        t.s[t.s.size() - 1 - i] *= double(i) / tail;
    double peak = 0;
    for (double v : t.s)
        peak = std::max(peak, std::abs(v));
    // Peaks are scaled to 0.9, while an all-zero track keeps a gain of 1 instead of dividing by
    // zero.
    const double gain = normalise && peak > 0 ? 0.9 / peak : 1.0;
    QByteArray data;
    data.reserve(int(t.s.size()));
    for (double v : t.s)
        data.append(char(quint8(std::lround(std::clamp(v * gain, -1.0, 1.0) * 127.0) + 128)));

    auto u32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    auto u16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    QByteArray out;
    // The RIFF size is the file size minus 8: 4 bytes for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make the 36.
    out += "RIFF" + u32(quint32(36 + data.size())) + "WAVE";
    // fmt chunk: size 16, PCM (1), one channel, sample rate, byte rate, block align 1, 8 bits per
    // sample.
    out += "fmt " + u32(16) + u16(1) + u16(1) + u32(kRate) + u32(kRate) + u16(1) + u16(8);
    out += "data" + u32(quint32(data.size())) + data;
    QFile f(path);
    // Fails on an open error or a short write.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) {
        std::fprintf(stderr, "resgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

bool writeSounds(const QString &dir)
{
    struct Sound { const char *file; std::function<Track()> make; };
    const Sound sounds[] = {
        {"silence.wav", [] { return Track(0.1); }},
        {"chime1.wav", chime},
        {"whistle.wav", whistle},
        {"typewriter.wav", typewriter},
        {"quack1.wav", quack},
        {"photon.wav", photon},
        {"photon2.wav", photon2},
        {"bubble2.wav", bubble},
        {"machineGun2.wav", machineGun},
        {"explosion1.wav", explosion},
        {"bark.wav", bark},
        {"meow.wav", meow},
    };
    // Every sound is normalised; the first failure stops the loop, and the files written before it
    // remain.
    for (const Sound &s : sounds)
        if (!writeWav(dir + '/' + QString::fromLatin1(s.file), s.make(), true))
            return false;
    return true;
}
