/*
 * Times the steps between a record and its saved text one by one: text to Json values and back,
 * nodes to text and back, and the part of a save that its caller waits for. All but the many-keys
 * run first build a Save, whose record grows with the run's argument and whose text is that record
 * serialized once. Building it stays outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "foundation/json/Json.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "foundation/saves/LocalDataStorage.h"
#include "foundation/saves/NodeGameDataStore.h"
#include "foundation/saves/SampleNodes.h"
#include "host/Host.h"
#include "playtest/platform/ScriptedPlatform.h"

namespace {

namespace Json = Corvantine::JsonText::Json;
using Corvantine::Serialization::LocalDataStorage;
using Corvantine::Serialization::NodeGameDataStore;
using Corvantine::Serialization::Json::JsonNodeSerializer;
using SampleSave::Record;

constexpr int LevelsIn20Kilobytes = 250;

/// A record with as many levels as the benchmark's argument says.
struct Save {
    explicit Save(const benchmark::State& state)
        : record(SampleSave::MakeRecord("Zoë", static_cast<int>(state.range()))) {}

    void ReportBytes(benchmark::State& state) const {
        state.SetBytesProcessed(state.iterations() * std::ssize(text));
        state.counters["textBytes"] = static_cast<double>(text.size());
    }

    // The order of these members matters, as they are built from top to bottom: the host takes the
    // platform and registers the sample's types before the record is made, and the text needs both
    // serializer and record.
    ScriptedPlatform platform;
    Host host{platform, {.registerTypes = SampleSave::RegisterTypes}};
    std::shared_ptr<JsonNodeSerializer> serializer = JsonNodeSerializer::CreateStandard("Glimmerwharfs");
    std::shared_ptr<Record> record;
    std::string text = serializer->Serialize(record);
};

/// Budget: 100 MB/s.
void JsonRead(benchmark::State& state) {
    const Save save(state);
    for (auto _ : state) benchmark::DoNotOptimize(Json::Deserialize(save.text));
    save.ReportBytes(state);
}
BENCHMARK(JsonRead)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Budget: 100 MB/s.
void JsonWrite(benchmark::State& state) {
    // The rate is reckoned from the length of the text that was parsed here, not from what each
    // iteration writes.
    const Save save(state);
    const auto value = Json::Deserialize(save.text);
    for (auto _ : state) benchmark::DoNotOptimize(Json::Serialize(value));
    save.ReportBytes(state);
}
BENCHMARK(JsonWrite)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Ten times the keys must not take a hundred times as long.
void JsonReadManyKeys(benchmark::State& state) {
    std::string text = "{";
    // The keys run from 0 up, so no two are equal and the object gets as many members as the
    // argument says.
    for (int i = 0; i < state.range(); ++i) text += fmt::format("\"{}\":0,", i);
    text += '}';
    for (auto _ : state) benchmark::DoNotOptimize(Json::Deserialize(text));
}
BENCHMARK(JsonReadManyKeys)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// Budget: 0.5 ms for 20 KB.
void NodesToText(benchmark::State& state) {
    const Save save(state);
    for (auto _ : state) benchmark::DoNotOptimize(save.serializer->Serialize(save.record));
    save.ReportBytes(state);
}
BENCHMARK(NodesToText)->Arg(LevelsIn20Kilobytes)->Arg(1000)->Unit(benchmark::kMicrosecond);

void NodesFromText(benchmark::State& state) {
    const Save save(state);
    for (auto _ : state) benchmark::DoNotOptimize(save.serializer->Deserialize<Record>(save.text));
    save.ReportBytes(state);
}
BENCHMARK(NodesFromText)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// What a save takes from its frame; the wait for the disk is not counted. Budget: 1 ms.
void SaveOnMainThread(benchmark::State& state) {
    const Save save(state);
    const auto file = std::make_shared<LocalDataStorage>(save.platform.files->dataFolder() / "save");
    NodeGameDataStore<Record> store(file, save.serializer);
    for (auto _ : state) {
        const Task<> saving = store.SaveGameAsync(save.record);
        state.PauseTiming();
        // Finishing the write here keeps two saves from overlapping on the one file.
        TaskScheduler::Get().FinishBackgroundWork();
        saving.TakeResult();
        state.ResumeTiming();
    }
}
// Without a fixed count, the library would repeat until the timed part alone filled its minimum
// time, with an uncounted wait for the disk in each round.
BENCHMARK(SaveOnMainThread)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
