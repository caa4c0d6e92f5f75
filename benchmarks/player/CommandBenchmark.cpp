/*
 * Times a level command together with the save text it causes, and that text alone, for players
 * with 1,000 and 10,000 attempted levels. `Player` joins the offline services to descriptions made
 * in code and a JSON store on a scripted platform, then runs the command once per level, so the
 * record is full before timing starts. Asynchronous work moves on only when `Settle` is called, so
 * the set-up settles after each step that later ones rely on, and the first benchmark settles
 * between runs with the clock stopped.
 */
#include <unordered_map>

#include <benchmark/benchmark.h>

#include "foundation/RegisterTypes.h"
#include "foundation/actions/GameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "foundation/saves/LocalDataStorage.h"
#include "foundation/saves/NodeGameDataStore.h"
#include "foundation/services/ServiceLocator.h"
#include "host/Host.h"
#include "host/core/TaskScheduler.h"
#include "host/scene/SceneObject.h"
#include "player/RegisterTypes.h"
#include "player/account/AccountManager.h"
#include "player/account/OfflineAccountService.h"
#include "player/items/InitialItemsDescription.h"
#include "player/progress/LevelPackItem.h"
#include "player/user/OfflineUserService.h"
#include "player/user/UserManager.h"
#include "player/validation/LevelCommands.h"
#include "player/validation/OfflineValidationService.h"
#include "playtest/platform/ScriptedPlatform.h"
#include "shell/RegisterTypes.h"

namespace {

using namespace Corvantine::Serialization;

class BenchmarkLevel final : public BaseLevelDescription {};

/// Descriptions made in code, found by id and by type.
class Descriptions final : public Tracked, public IDescriptionDatabase {
public:
    template <class T>
    T& Add(int id) {
        // The vector owns the object through a pointer, so its growth never moves it, and the
        // returned reference and the map's entry stay good. A repeated id would redirect the map
        // to the newer object, while the older one stays owned and can still be found by type.
        auto& added = static_cast<T&>(*owned_.emplace_back(std::make_unique<T>()));
        added.SetId(id);
        byId_[id] = &added;
        return added;
    }

private:
    Ref<Description> FindById(int id) override {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }
    // Compares the exact dynamic type: a search for `BaseLevelDescription` would not find a
    // `BenchmarkLevel`. Among several of one type, the earliest added wins.
    Ref<Description> FindFirst(const std::type_info& type) override {
        for (const auto& description : owned_) {
            if (typeid(*description) == type) return description.get();
        }
        return {};
    }
    // The type does not narrow the walk. The visitor gets each description in the order of adding
    // until it returns true, and must tell the types apart itself.
    void VisitUntil(const std::type_info&, const Visitor& isDone) override {
        for (const auto& description : owned_) {
            if (isDone(description.get())) return;
        }
    }

    std::vector<std::unique_ptr<Description>> owned_;
    std::unordered_map<int, Ref<Description>> byId_;
};

/// The player's floor put together as the game does it, for a player who has attempted every level of a
/// pack of the benchmark's argument.
struct Player {
    explicit Player(int levelCount) {
        DescriptionDatabase::SetInstance(&descriptions);
        pack = &descriptions.Add<LevelPackItemDescription>(3001);
        // Level ids run from 10,000 up, to 10,999 for 1,000 levels and 19,999 for 10,000, so they
        // never meet the ids 3 and 3001 used beside them.
        for (int i = 0; i < levelCount; ++i)
            pack->levels.push_back(&descriptions.Add<BenchmarkLevel>(10'000 + i));
        descriptions.Add<InitialItemsDescription>(3).initialItems.push_back(
            std::make_unique<ItemReferenceDescription>(pack));

        const auto serializer = Json::JsonNodeSerializer::CreateStandard("Glimmerwharfs");
        store = std::make_shared<NodeGameDataStore<LocalUserNode>>(
            std::make_shared<LocalDataStorage>(platform.files->dataFolder() / "json_save"), serializer,
            LocalUserNode::IsRecord);
        locator.Register(Ref<Tracked>(&descriptions));
        const auto coroutines =
            SceneObject::Create("Launcher")->AddComponent<Corvantine::RuntimeCoroutineManager>();
        locator.Register(coroutines.As<Tracked>());
        // The services held in optionals need objects that only this body makes, such as the store
        // and the coroutine manager, so they cannot be built in the member list.
        userService.emplace(coroutines, &descriptions, store);
        userService->InitializeAsync();
        // Nothing awaits the task of `InitializeAsync`; these frames carry the load forward before
        // the managers are built on the user service.
        Settle();
        locator.Register(Ref<Tracked>(&*userService));
        locator.Register(Ref<Tracked>(&validationService));
        validationService.AssignServices(locator);
        userManager.emplace(&userFactory, &*userService, &validationService, locator);
        accountManager.emplace(&accountService, &*userManager, SocialPlatformManagers(), &gameActionQueue);
        locator.Register(Ref<Tracked>(&*accountManager));
        // Must come before `attempt()` is first called, which asks for the command by its type.
        validationService.RegisterCommand<AttemptLevelValidationCommand>();
        accountManager->TryGetAccount(
            "", [](bool, LocalUser&) {}, [](const std::string&) {});
        Settle();

        // One run per level inside a single batch fills the record, and the `Settle` after it
        // keeps the saves this causes out of the measured loop.
        validationService.StartBatch();
        for (const auto& level : pack->levels) attempt()->Run(*level);
        validationService.EndBatch();
        Settle();
    }

    /// Lets the saves that were asked for reach the disk, and their continuations run.
    void Settle() {
        // Each round finishes background work first, then runs a frame for whatever waited on it.
        // Work begun in the first frame is finished at the start of the second round; work begun
        // in the third frame stays pending until the next call.
        for (int frame = 0; frame < 3; ++frame) {
            TaskScheduler::Get().FinishBackgroundWork();
            host.RunFrame(1.0 / 60);
        }
    }

    Ref<AttemptLevelValidationCommand> attempt() {
        return validationService.GetCommand<AttemptLevelValidationCommand>();
    }

    // Member order matters. The host is built on the platform, and the action queue and user
    // factory on the locator. Destruction runs backwards, so the account manager goes before the
    // user manager, and both before the services, the descriptions and the host.
    ScriptedPlatform platform;
    Host host{platform, {.productName = "Benchmark", .seed = 1, .registerTypes = [](TypeRegistry& types) {
                             RegisterFoundationTypes(types);
                             RegisterShellTypes(types);
                             RegisterPlayerTypes(types);
                         }}};
    Descriptions descriptions;
    LevelPackItemDescription* pack = nullptr;
    Corvantine::ServiceLocator locator;
    GameActionQueue gameActionQueue{locator};
    std::shared_ptr<NodeGameDataStore<LocalUserNode>> store;
    std::optional<OfflineUserService> userService;
    OfflineAccountService accountService;
    OfflineValidationService validationService;
    LocalUserFactory userFactory{locator};
    std::optional<UserManager> userManager;
    std::optional<AccountManager> accountManager;
};

/// What a command with its save request takes from its frame: both records changed, and the record turned
/// into text for the save. The wait for the disk is not counted. Budget: 1 ms for 1,000 levels, growing no
/// worse than linearly.
void CommandWithSave(benchmark::State& state) {
    Player player(static_cast<int>(state.range()));
    const auto attempt = player.attempt();
    const auto& levels = player.pack->levels;
    std::size_t next = 0;
    for (auto _ : state) {
        // Takes a different level each time: 100 iterations over at least 1,000 levels use indexes
        // 0 to 99, so the modulo never wraps with the arguments below.
        attempt->Run(*levels[next++ % levels.size()]);
        state.PauseTiming();
        player.Settle();
        state.ResumeTiming();
    }
    state.counters["saveBytes"] = static_cast<double>(
        player.platform.files->Read(player.platform.files->dataFolder() / "json_save").size());
}
BENCHMARK(CommandWithSave)->Arg(1000)->Arg(10'000)->Iterations(100)->Unit(benchmark::kMicrosecond);

/// The part of the above that is the save file's text alone, for telling the two apart.
void RecordToText(benchmark::State& state) {
    Player player(static_cast<int>(state.range()));
    const auto serializer = Json::JsonNodeSerializer::CreateStandard("Glimmerwharfs");
    // Serializes the same unchanged record each time, in memory. `DoNotOptimize` keeps the
    // compiler from dropping a result that nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(serializer->Serialize(player.userService->localUserNode()));
}
BENCHMARK(RecordToText)->Arg(1000)->Arg(10'000)->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace
