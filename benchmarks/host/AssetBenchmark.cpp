/*
 * Packs a folder of generated noise into one bundle, once, then times how long a fresh
 * AssetLibrary takes to get everything under the default label.
 */
#include <benchmark/benchmark.h>

#include "host/Host.h"
#include "host/assets/AssetKey.h"
#include "host/assets/AssetLibrary.h"
#include "host/core/Random.h"
#include "pack/Disk.h"
#include "pack/Pack.h"
#include "playtest/platform/ScriptedPlatform.h"

namespace {

/// 15 MB that do not compress, in 2,000 assets.
void WriteLargeContent(const std::filesystem::path& folder) {
    RandomGenerator random(1);
    // 2,000 files of 7,500 bytes make the 15,000,000. The buffer is refilled for each file, and
    // the fixed seed gives the same bytes in every run.
    Bytes noise(7500, 0);
    for (int i = 0; i < 2000; ++i) {
        for (char& byte : noise) byte = static_cast<char>(random.NextBits());
        WriteIfChanged(folder / fmt::format("Noise{}.txt", i), noise);
    }
    WriteIfChanged(folder / BundlePlanFile, "bundles: {main: [.]}");
}

/// What every start pays before its first asset: reading the catalog, and checking and opening all bundles.
void OpenAllContent(benchmark::State& state) {
    // Declared first, so that the folder is destroyed last, after the host and the platform that
    // were pointed into it.
    const TemporaryFolder folder;
    const PackOptions options{.source = folder.path() / "source",
                              .output = folder.path() / "content",
                              .cache = folder.path() / "cache"};
    ScriptedPlatform platform({.contentFolder = options.output});
    const Host host(platform, {});
    WriteLargeContent(options.source);
    Pack(options);

    for (auto _ : state) {
        // A new library for each iteration, so that none finds its bundles already open; closing
        // it is timed too.
        AssetLibrary assets;
        if (assets.DownloadDependencies(std::string(AssetKey::DefaultLabel)).status() !=
            AssetStatus::Succeeded) {
            state.SkipWithError("The bundles did not open.");
        }
    }
}
BENCHMARK(OpenAllContent)->Unit(benchmark::kMillisecond);

} // namespace
