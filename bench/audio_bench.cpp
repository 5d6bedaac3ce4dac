// Cost of one 10 ms audio callback in a busy moment: 32 one-shots at assorted
// pitches on top of music whose low-pass cutoff keeps moving.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"

namespace {

constexpr int kOneShots = 32;
constexpr int kFramesPer10Ms = platform::kSampleRate / 100;

void BM_Mix10msWith32OneShotsAndFilteredMusic(benchmark::State& state) {
    using namespace platform;
    Mixer mixer;
    const auto shot = AudioClip::create("shot", synth::tone(Waveform::Saw, 220.0, 2.0, 0.05f));
    const auto music = AudioClip::create("music", synth::tone(Waveform::Square, 110.0, 4.0, 0.2f));
    mixer.setMusic(music, 0.8f);
    std::vector<float> out(static_cast<std::size_t>(kFramesPer10Ms) * kOutputChannels);
    int callback = 0;
    for (auto _ : state) {
        // Keep the voice count topped up; at these pitches a 2 s clip lasts 100 to
        // 400 callbacks, so refills are rare.
        for (int i = mixer.activeVoiceCount(); i < kOneShots; ++i) {
            mixer.playOneShot(shot, 0.5f, 0.5f + 0.05f * static_cast<float>(i));
        }
        // Swing the cutoff between 500 and 5000 Hz every 200 ms, as slow motion does.
        if (callback++ % 20 == 0) mixer.setMusicCutoff(callback % 40 == 1 ? 500.0f : 5000.0f);
        mixer.mix(out.data(), kFramesPer10Ms);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Mix10msWith32OneShotsAndFilteredMusic)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
