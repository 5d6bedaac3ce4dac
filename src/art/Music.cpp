#include "art/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "art/ClipCache.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace art {

using namespace platform;
using platform::Samples;

namespace {

struct Song {
    double bpm;
    std::vector<std::array<int, 3>> chords;  // one chord per bar, as note numbers (60 = middle C)
    int arpStepsPerBeat;                     // 2: eighths, 4: sixteenths
    bool kick;
    bool backbeat;
    // The loop's peak, as a share of full scale. Near the top, so that at the
    // default volumes the music peaks within a few dB of the effects.
    float loudness;
};

double noteHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Adds `part` at `at` seconds, wrapping what runs past the end back to the
// start so the loop has no seam. Laid in straight runs between the wraps, so
// no sample pays for a division.
void mixWrapped(Samples& track, const Samples& part, double at, float gain) {
    std::size_t to = static_cast<std::size_t>(at * kSampleRate) % track.size();
    for (std::size_t from = 0; from < part.size();) {
        const std::size_t run = std::min(part.size() - from, track.size() - to);
        for (std::size_t i = 0; i < run; ++i) track[to + i] += part[from + i] * gain;
        from += run;
        to = 0;
    }
}

// One song's notes: a tune plays the same few notes over and over, so each
// distinct note is synthesised once and laid in wherever it recurs.
class NoteBank {
  public:
    const Samples& note(Waveform wave, int n, double seconds, const synth::Adsr& envelope) {
        const Key key{
            wave, n, seconds, envelope.attack, envelope.decay, envelope.sustain, envelope.release};
        auto it = notes_.find(key);
        if (it == notes_.end()) {
            Samples s = synth::tone(wave, noteHz(n), seconds, 1.0f);
            synth::applyAdsr(s, envelope);
            it = notes_.emplace(key, std::move(s)).first;
        }
        return it->second;
    }

  private:
    using Key = std::tuple<Waveform, int, double, double, double, float, double>;
    std::map<Key, Samples> notes_;
};

Samples kickDrum() {
    Samples s = synth::sweep(Waveform::Sine, 130.0, 42.0, 0.18, 1.0f);
    synth::applyDecay(s, 0.07);
    return s;
}

Samples snareDrum() {
    Samples s = synth::noise(0.16, 0.8f, 5);
    synth::applyDecay(s, 0.045);
    Samples body = synth::tone(Waveform::Triangle, 190.0, 0.1, 0.6f);
    synth::applyDecay(body, 0.03);
    synth::mixInto(s, body);
    return s;
}

Samples hat() {
    Samples s = synth::noise(0.04, 0.5f, 9);
    synth::applyDecay(s, 0.01);
    return s;
}

Samples render(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double bar = 4.0 * beat;
    Samples track(static_cast<std::size_t>(bar * song.chords.size() * kSampleRate), 0.0f);
    const Samples kick = kickDrum();
    const Samples snare = snareDrum();
    const Samples tick = hat();
    NoteBank notes;
    for (std::size_t b = 0; b < song.chords.size(); ++b) {
        const double at = b * bar;
        const auto& chord = song.chords[b];
        // Pad: the chord held for the bar, its release overlapping the next.
        for (const int n : chord) {
            mixWrapped(track, notes.note(Waveform::Triangle, n, bar + 0.4, {0.25, 0.3, 0.8f, 0.4}),
                       at, 0.07f);
        }
        // Bass on the root, two octaves down, on every beat.
        for (int i = 0; i < 4; ++i) {
            mixWrapped(
                track,
                notes.note(Waveform::Triangle, chord[0] - 24, beat * 0.9, {0.005, 0.1, 0.7f, 0.1}),
                at + i * beat, 0.22f);
        }
        // Arpeggio up and down the chord, an octave up.
        const int steps = 4 * song.arpStepsPerBeat;
        const double step = beat / song.arpStepsPerBeat;
        static constexpr std::array<int, 4> kOrder{0, 1, 2, 1};
        for (int i = 0; i < steps; ++i) {
            const int n = chord[static_cast<std::size_t>(kOrder[i % 4])] + 12;
            mixWrapped(track, notes.note(Waveform::Sine, n, step * 1.6, {0.003, 0.08, 0.3f, 0.08}),
                       at + i * step, 0.08f);
        }
        for (int i = 0; i < 4; ++i) {
            if (song.kick && (i % 2 == 0 || song.backbeat))
                mixWrapped(track, kick, at + i * beat, 0.5f);
            if (song.backbeat && i % 2 == 1) mixWrapped(track, snare, at + i * beat, 0.22f);
            if (song.kick) {
                mixWrapped(track, tick, at + (i + 0.5) * beat, 0.12f);
            }
        }
    }
    float peak = 0.0f;
    for (const float v : track) peak = std::max(peak, std::abs(v));
    if (peak > 0.0f) {
        for (float& v : track) v *= song.loudness / peak;
    }
    return track;
}

const std::map<std::string, Song, std::less<>>& songs() {
    // Chords: C = 60, so {57, 60, 64} is A minor.
    static const std::map<std::string, Song, std::less<>> table{
        {"menu",
         {84.0, {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}, 2, false, false, 0.85f}},
        {"arcade",
         {112.0,
          {{48, 52, 55},
           {55, 59, 62},
           {57, 60, 64},
           {53, 57, 60},
           {48, 52, 55},
           {55, 59, 62},
           {53, 57, 60},
           {55, 59, 62}},
          4,
          true,
          true,
          0.9f}},
        {"creative",
         {96.0, {{50, 53, 57}, {46, 50, 53}, {53, 57, 60}, {48, 52, 55}}, 2, true, false, 0.85f}},
    };
    return table;
}

}  // namespace

ClipRef music(std::string_view name) {
    static ClipCache cache = [] {
        std::map<std::string, ClipCache::Recipe, std::less<>> recipes;
        for (const auto& entry : songs()) {
            const Song& song = entry.second;
            recipes.emplace(entry.first, [&song] { return render(song); });
        }
        return ClipCache("music", std::move(recipes));
    }();
    return cache.get(name);
}

}  // namespace art
