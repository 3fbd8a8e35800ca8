/*
 * Times reading and writing a save file of 50 keys on the real disk. Each benchmark fills its own
 * file before the timed loop and removes the folder afterwards.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/storage/SaveFiles.h"

namespace Korvane {
namespace {

/// A save file about as large as a seasoned player's.
struct FilledSaveFile {
    FilledSaveFile() {
        for (int key = 0; key < 50; ++key) files.Open(settings).Save(fmt::format("Unlock_Character_{}", key), 1);
    }
    ~FilledSaveFile() { std::filesystem::remove_all(folder); }

    // The process id keeps two benchmarks that run at once out of each other's files. `files` is
    // built from this path, so the order of the members matters.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("runvale-bench-{}", getpid());
    SaveFileSettings settings{std::string(40, 'a'), std::string(40, 'b')};
    SaveFiles files{folder};
};

/// The look at the disk, and ten reads.
void SaveFileReadsOfAFrame(benchmark::State& state) {
    FilledSaveFile save;
    for (auto _ : state) {
        save.files.LookAgain();
        for (int read = 0; read < 10; ++read) {
            benchmark::DoNotOptimize(save.files.Open(save.settings).Load<int>("Unlock_Character_7"));
        }
    }
}
BENCHMARK(SaveFileReadsOfAFrame)->Unit(benchmark::kMicrosecond);

void SaveFileWrite(benchmark::State& state) {
    FilledSaveFile save;
    int gold = 0;
    // The value changes each time, so no save repeats what is already stored.
    for (auto _ : state) save.files.Open(save.settings).Save("Account_Gold", ++gold);
}
// Real time, because waiting for the disk uses no processor time.
BENCHMARK(SaveFileWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace Korvane
