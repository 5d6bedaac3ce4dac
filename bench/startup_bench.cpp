// Start-up, as a player waits for it: a fresh game process opens its window,
// builds the Menu (or "Arcade") and shows the first frame, then quits; against
// a bare SDL program, this same binary started with --bare-window, that opens
// a 1280 x 720 window and renderer and presents once. Each run is a new
// process, timed from its launch to its exit, and its peak resident memory is
// reported too. Without a display the offscreen video driver stands in, and
// the dummy sound driver keeps every run silent.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "BenchMedians.h"

extern char** environ;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kBareWindowFlag = "--bare-window";

// The bare program: what any windowed SDL game pays before its first frame.
int bareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kWidth, kHeight, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

std::filesystem::path here() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Runs `args` to its end; false if it could not start or failed. Adds its
// peak resident size (kB) to `peakKb`.
bool runProcess(std::vector<std::string> args, long& peakKb) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    peakKb += usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeLaunches(benchmark::State& state, const std::vector<std::string>& args) {
    long peakKb = 0;
    for (auto _ : state) {
        if (!runProcess(args, peakKb)) {
            state.SkipWithError(("could not run " + args[0]).c_str());
            return;
        }
    }
    state.counters["peak_MB"] =
        static_cast<double>(peakKb) / 1024.0 / static_cast<double>(state.iterations());
}

void BM_BareWindow(benchmark::State& state) {
    timeLaunches(state, {(here() / "startup_bench").string(), kBareWindowFlag});
}

// The game's own first frame of `scene`, saving into a scratch preference file.
void gameFirstFrame(benchmark::State& state, const std::string& scene) {
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("skylull_startup_bench_" + scene + ".json");
    std::filesystem::remove(prefs);
    timeLaunches(state, {(here() / "skylull").string(), "--scene", scene, "--frames", "1",
                         "--prefs", prefs.string()});
    std::filesystem::remove(prefs);
}

void BM_GameMenu(benchmark::State& state) {
    gameFirstFrame(state, "Menu");
}
void BM_GameArcade(benchmark::State& state) {
    gameFirstFrame(state, "Arcade");
}

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_GameMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_GameArcade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == kBareWindowFlag) return bareWindow();
    // Children inherit these; a display, where there is one, is used as is.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench_support::MedianReporter reporter;
    bench_support::runWithMedians(argc, argv, reporter);
    const double bare = reporter.median("BM_BareWindow");
    for (const char* game : {"BM_GameMenu", "BM_GameArcade"}) {
        const double ms = reporter.median(game);
        if (bare > 0.0 && ms > 0.0) {
            std::cout << game << ": median " << ms << " ms, bare window " << bare << " ms, ratio "
                      << ms / bare << " (goal <= 1.3)\n";
        }
    }
    benchmark::Shutdown();
    return 0;
}
