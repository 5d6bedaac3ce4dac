// Cost of the preference reads and writes the game makes every frame ("Score" is written and
// read back each frame of play), on a store holding about as many keys as the game uses.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace {

platform::PreferenceStore gameSizedStore() {
    platform::PreferenceStore store;
    for (int i = 0; i < 57; ++i) store.setFloat("creative value " + std::to_string(i), 1.0f);
    store.setFloat("Score", 0.0f);
    store.setInt("money", 250);
    store.setString("Selected Skin", "0,1,0,0,0,0,0,0,0");
    return store;
}

void BM_PrefsReadFloat(benchmark::State& state) {
    const platform::PreferenceStore store = gameSizedStore();
    for (auto _ : state) benchmark::DoNotOptimize(store.getFloat("Score"));
}
BENCHMARK(BM_PrefsReadFloat);

void BM_PrefsWriteFloat(benchmark::State& state) {
    platform::PreferenceStore store = gameSizedStore();
    float score = 0.0f;
    for (auto _ : state) {
        // A new value each time, as a running score is, so the write is never skipped as a no-op.
        score += 1.0f;
        store.setFloat("Score", score);
    }
    benchmark::DoNotOptimize(store.getFloat("Score"));
}
BENCHMARK(BM_PrefsWriteFloat);

}  // namespace
