#include "art/Sounds.h"

#include <functional>
#include <map>
#include <string>

#include "art/ClipCache.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace art {

using namespace platform;
using platform::Samples;

namespace {

Samples click() {
    Samples s = synth::tone(Waveform::Sine, 1400.0, 0.05, 0.5f);
    synth::applyDecay(s, 0.012);
    return s;
}

// Slow motion begins: a falling whoosh with a soft low tone under it.
Samples enterSlomo() {
    Samples s = synth::sweep(Waveform::Triangle, 720.0, 140.0, 0.55, 0.35f);
    synth::applyAdsr(s, {0.02, 0.2, 0.5f, 0.3});
    Samples air = synth::noise(0.55, 0.12f, 7);
    synth::applyAdsr(air, {0.05, 0.2, 0.4f, 0.3});
    synth::mixInto(s, air);
    return s;
}

// ... and ends: a quick rising sweep.
Samples exitSlomo() {
    Samples s = synth::sweep(Waveform::Triangle, 160.0, 820.0, 0.3, 0.32f);
    synth::applyAdsr(s, {0.01, 0.1, 0.6f, 0.15});
    return s;
}

Samples shot() {
    Samples s = synth::sweep(Waveform::Square, 1100.0, 480.0, 0.07, 0.18f);
    synth::applyDecay(s, 0.025);
    return s;
}

// A special move: a bright rising run of three notes over a soft whoosh.
Samples power() {
    Samples s = synth::tone(Waveform::Triangle, 523.0, 0.06, 0.3f);
    for (double hz : {659.0, 988.0}) {
        Samples note = synth::tone(Waveform::Triangle, hz, 0.07, 0.3f);
        synth::append(s, note);
    }
    synth::applyAdsr(s, {0.005, 0.05, 0.8f, 0.08});
    Samples air = synth::sweep(Waveform::Sine, 300.0, 1200.0, 0.2, 0.12f);
    synth::applyDecay(air, 0.08);
    synth::mixInto(s, air);
    return s;
}

Samples coin() {
    Samples s = synth::tone(Waveform::Sine, 988.0, 0.08, 0.35f);
    Samples high = synth::tone(Waveform::Sine, 1319.0, 0.22, 0.35f);
    synth::applyDecay(high, 0.08);
    synth::append(s, high);
    return s;
}

// A booming thump and a crackle of noise; the variants differ in size. They
// peak a few dB over the other effects and the music, not far above them: a
// fight sets off many at once, and the music must still be heard beside them.
constexpr float kExplosionNoise = 0.3f;
constexpr float kExplosionThump = 0.38f;

Samples explosion(double length, double thumpHz, std::uint32_t seed) {
    Samples s = synth::noise(length, kExplosionNoise, seed);
    synth::applyDecay(s, length / 4.0);
    Samples thump =
        synth::sweep(Waveform::Sine, thumpHz, thumpHz / 3.0, length * 0.6, kExplosionThump);
    synth::applyDecay(thump, length / 5.0);
    synth::mixInto(s, thump);
    return s;
}

ClipCache& sounds() {
    static ClipCache cache("sound", {
                                        {"click", click},
                                        {"enter slomo", enterSlomo},
                                        {"exit slomo", exitSlomo},
                                        {"shot", shot},
                                        {"power", power},
                                        {"coin", coin},
                                        {"explosion1", [] { return explosion(0.45, 110.0, 11); }},
                                        {"explosion2", [] { return explosion(0.6, 90.0, 23); }},
                                        {"explosion3", [] { return explosion(0.35, 140.0, 37); }},
                                        {"explosion4", [] { return explosion(0.8, 70.0, 41); }},
                                    });
    return cache;
}

}  // namespace

ClipRef sound(std::string_view name) {
    return sounds().get(name);
}

}  // namespace art
