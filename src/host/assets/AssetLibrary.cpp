/*
 * Turns each request into an operation, which a coroutine works on and a handle shares. Start
 * registers the operation, runs the matching Run method and has the operation follow its task, so
 * that an exception there becomes the handle's failure. Catalog loads pass through OpenBundles
 * into the current catalog's store, built-in ones go straight to theirs. Once isUnloadDue_ is set,
 * UnloadUnusedIfDue clears the stores of what neither an operation, the world nor keptBuiltIn_
 * needs.
 */
#include "host/assets/AssetLibrary.h"

#include <algorithm>

#include "host/assets/AssetException.h"
#include "host/assets/AssetKey.h"
#include "host/assets/bundles/BundleCache.h"
#include "host/core/Log.h"
#include "host/core/TypeRegistry.h"
#include "host/scene/Template.h"

namespace {

[[noreturn]] void ThrowUnknownKey(std::string_view key) {
    throw AssetException(fmt::format("Nothing has the key \"{}\".", key));
}

/// Callers often turn a failed load into an empty result, so damage is logged here.
Asset& LoadOrWarn(AssetStore& store, const std::string& path) {
    try {
        return store.Load(path);
    } catch (...) {
        Log::Warning("[AssetLibrary.RunLoad] {} cannot be loaded: {}", path,
                     MessageOf(std::current_exception()));
        throw;
    }
}

/// Larger bundles count for more.
float ProgressOf(const CatalogAssets::Requests& requests) {
    double done = 0, all = 0;
    for (const auto& request : requests) {
        const auto size = static_cast<double>(request->location().options.size);
        done += size * request->progress();
        all += size;
    }
    // Of two bundles of 30 and 10 bytes, the first half loaded and the second done, this gives (15
    // + 10) / 40 = 0.625. Sizes that sum to 0 would divide by zero.
    return all > 0 ? static_cast<float>(done / all) : 0;
}

// A released operation that still runs is not finished: its `held` must go on protecting the asset
// until the work ends.
bool IsFinishedWith(const std::shared_ptr<AssetOperation>& operation) {
    return operation->isDone() && operation->references == 0;
}

// A destroyed object leaves its Ref empty. A running or failed operation has no Ref as its result,
// so it is never taken for outlived.
bool HasOutlivedResult(const AssetOperation& operation) {
    const auto* const object = std::get_if<Ref<Tracked>>(&operation.result);
    return object && !*object;
}

} // namespace

AssetLibrary::AssetLibrary() {
    World::Get().SceneLoaded.Subscribe(this, [this](const Scene& scene) {
        if (&scene == &World::Get().activeScene()) isUnloadDue_ = true;
    });
}

template <class Work, class... Arguments>
AssetHandle<> AssetLibrary::Start(Work work, Arguments... arguments) {
    // Sweeps only when the vector would have to grow, so finished operations may linger in it for
    // a while.
    if (operations_.size() == operations_.capacity()) std::erase_if(operations_, IsFinishedWith);
    // A copy of the pointer, since a reference into the vector would dangle if the work started
    // another operation.
    const Operation operation = operations_.emplace_back(std::make_shared<AssetOperation>());
    operation->Follow((this->*work)(operation, std::move(arguments)...));
    return AssetHandle<>(operation);
}

AssetHandle<> AssetLibrary::Load(Origin origin, std::string key, const std::type_info& type) {
    return Start(&AssetLibrary::RunLoad, origin, std::move(key), &type);
}

AssetHandle<SceneObject> AssetLibrary::Instantiate(std::string key, Ref<SceneObject> parent, Keep keep) {
    // No value means that no parent was wanted. A parent that is destroyed later leaves a value
    // with an empty Ref, by which RunInstantiate knows to fail instead of cloning without a
    // parent.
    const auto place = parent ? std::optional(parent) : std::nullopt;
    return AssetHandle<SceneObject>(Start(&AssetLibrary::RunInstantiate, std::move(key), place, keep));
}

AssetHandle<Scene> AssetLibrary::LoadScene(std::string key, SceneLoadMode mode) {
    return AssetHandle<Scene>(Start(&AssetLibrary::RunLoadScene, Origin::Catalog, std::move(key), mode));
}

AssetHandle<Scene> AssetLibrary::LoadBuiltInScene(std::string_view name, SceneLoadMode mode) {
    const std::string path = std::string(AssetKey::SceneFolder).append(name);
    return AssetHandle<Scene>(Start(&AssetLibrary::RunLoadScene, Origin::BuiltIn, path, mode));
}

// RunLoad never waits for a built-in asset, so the result can be read at once. From then on
// keptBuiltIn_ keeps the asset loaded in place of the handle's reference, and the outcome stays
// readable after the release. A failed load keeps nothing and gives an empty Ref.
Ref<Tracked> AssetLibrary::KeepBuiltIn(std::string path, const std::type_info& type) {
    const AssetHandle<Asset> handle(Load(Origin::BuiltIn, std::move(path), type));
    if (const Ref<Asset> asset = handle.result()) keptBuiltIn_.insert(asset.get());
    handle.Release();
    return handle.object();
}

AssetHandle<> AssetLibrary::Initialize() {
    return Start(&AssetLibrary::RunInitialize);
}

AssetHandle<std::vector<std::string>> AssetLibrary::CheckForCatalogUpdates() {
    return AssetHandle<std::vector<std::string>>(Start(&AssetLibrary::RunCheck));
}

AssetHandle<> AssetLibrary::UpdateCatalogs(std::vector<std::string> ids) {
    return Start(&AssetLibrary::RunUpdate, std::move(ids));
}

AssetHandle<std::int64_t> AssetLibrary::GetDownloadSize(std::string key) {
    return AssetHandle<std::int64_t>(Start(&AssetLibrary::RunMeasure, std::move(key)));
}

AssetHandle<> AssetLibrary::DownloadDependencies(std::string key) {
    return Start(&AssetLibrary::RunDownload, std::move(key));
}

std::size_t AssetLibrary::liveHandleCount() const {
    return std::ranges::count_if(operations_,
                                 [](const Operation& operation) { return operation->references > 0; });
}

std::size_t AssetLibrary::loadedAssetCount() const {
    std::size_t count = builtIn_.loadedCount();
    for (const auto& store : stores_) count += store->loadedCount();
    return count;
}

void AssetLibrary::UnloadUnusedIfDue() {
    if (!std::exchange(isUnloadDue_, false)) return;
    // The order matters: operations whose object has gone lose their references, finished ones are
    // dropped, and only then are the roots gathered, so that a dropped operation no longer
    // protects its asset.
    for (const Operation& operation : operations_) {
        if (HasOutlivedResult(*operation)) operation->references = 0;
    }
    std::erase_if(operations_, IsFinishedWith);

    const AssetStore::AssetSet needed = NeededAssets();
    builtIn_.UnloadAllBut(needed);
    for (const auto& store : stores_) store->UnloadAllBut(needed);
    std::erase_if(stores_, [this](const auto& store) {
        // A load that still waits for its bundles shares its store.
        return store->loadedCount() == 0 && store.use_count() == 1 &&
               &store->catalog() != catalogs_.current().get();
    });
}

Task<AssetResult> AssetLibrary::RunLoad(Operation operation, Origin origin, std::string key,
                                        const std::type_info* type) {
    Asset* asset = nullptr;
    if (origin == Origin::BuiltIn) {
        if (!builtIn_.Contains(key)) ThrowUnknownKey(key);
        asset = &LoadOrWarn(builtIn_, key);
    } else {
        // Held across the wait, so that the load finishes in the catalog it began with, even if an
        // update makes another one current meanwhile.
        const std::shared_ptr<CatalogAssets> store = CurrentStore();
        const auto* const entry = store->catalog().FindAsset(key);
        if (!entry) ThrowUnknownKey(key);
        const Task<> opening = OpenBundles(operation, store, key);
        co_await opening;
        // The key may be a bare path or have prefix and extension. The store goes by the entry's
        // own path, so both forms reach the same asset.
        asset = &LoadOrWarn(*store, entry->first);
    }

    const TypeInfo& wanted = TypeRegistry::Get().Require(*type);
    if (const TypeInfo& found = *InstanceOf(*asset).type; !found.IsA(wanted)) {
        throw AssetException(fmt::format("{} is a {}, not a {}.", key, found.name(), wanted.name()));
    }
    operation->held = asset;
    co_return Ref<Tracked>(asset);
}

Task<AssetResult> AssetLibrary::RunInstantiate(Operation operation, std::string key,
                                               std::optional<Ref<SceneObject>> parent, Keep keep) {
    // Loading under the same operation puts the template in its `held`, which keeps it loaded
    // while the handle is valid, although the result is the clone.
    const Task<AssetResult> loading = RunLoad(operation, Origin::Catalog, key, &typeid(Template));
    co_await loading;
    if (parent && !*parent) throw AssetException("The parent for " + key + " was destroyed while it loaded.");
    const SceneObject& root = operation->held.As<const Template>()->root();
    co_return Ref<Tracked>(root.Clone(parent.value_or(nullptr), keep));
}

Task<AssetResult> AssetLibrary::RunLoadScene(Operation operation, Origin origin, std::string key,
                                             SceneLoadMode mode) {
    NextFrame nextFrame;
    // Ends in the next frame, or sooner once WaitForCompletion sets isUrgent and updates the
    // tasks. A blocked caller would otherwise wait for a frame that cannot come.
    const Until due([&] { return operation->isUrgent || nextFrame.IsOver(); });
    co_await due;
    const Task<AssetResult> loading = RunLoad(operation, origin, key, &typeid(SceneAsset));
    co_await loading;
    co_return Ref<Tracked>(World::Get().LoadScene(*operation->held.As<const SceneAsset>(), mode));
}

Task<AssetResult> AssetLibrary::RunInitialize(Operation) {
    catalogs_.Initialize();
    co_return std::monostate();
}

Task<AssetResult> AssetLibrary::RunCheck(Operation) {
    const auto checking = catalogs_.CheckForUpdates();
    const std::vector<std::string> ids = co_await checking;
    co_return ids;
}

Task<AssetResult> AssetLibrary::RunUpdate(Operation, std::vector<std::string> ids) {
    const Task<> updating = catalogs_.Update(std::move(ids));
    co_await updating;
    co_return std::monostate();
}

Task<AssetResult> AssetLibrary::RunMeasure(Operation, std::string key) {
    const std::vector<BundleLocation> locations = Locate(key);
    if (locations.empty()) ThrowUnknownKey(key);
    std::int64_t size = 0;
    for (const BundleLocation& location : locations) {
        // With bundles of 5 bytes shipped, 3 cached and 2 neither, the size is 2. A known key with
        // everything at hand gives 0, while an unknown one has failed above.
        if (location.isRemote() && !BundleCache::Get().Contains(location.options))
            size += location.options.size;
    }
    co_return size;
}

Task<AssetResult> AssetLibrary::RunDownload(Operation operation, std::string key) {
    const Task<> opening = OpenBundles(operation, CurrentStore(), key);
    co_await opening;
    co_return std::monostate();
}

Task<> AssetLibrary::OpenBundles(Operation operation, std::shared_ptr<CatalogAssets> store, std::string key) {
    const CatalogAssets::Requests requests = store->RequestBundles(store->catalog().Locate(key), *provider_);
    if (requests.empty()) ThrowUnknownKey(key);
    operation->progress = [requests] { return ProgressOf(requests); };
    // Waits for all of them even when one fails early. The first failure in the order of the
    // requests then becomes the operation's.
    const Until ended([&] { return std::ranges::all_of(requests, &BundleRequest::isDone); });
    co_await ended;
    for (const auto& request : requests) {
        if (request->failure()) std::rethrow_exception(request->failure());
    }
}

std::shared_ptr<CatalogAssets> AssetLibrary::CurrentStore() {
    const std::shared_ptr<const Catalog>& catalog = catalogs_.current();
    // Catalogs are compared by address. When an update brings a new one, it gets a store of its
    // own, and the earlier stores keep what was loaded from them.
    if (stores_.empty() || &stores_.back()->catalog() != catalog.get()) {
        stores_.push_back(std::make_shared<CatalogAssets>(catalog));
    }
    return stores_.back();
}

AssetStore::AssetSet AssetLibrary::NeededAssets() const {
    AssetStore::AssetSet needed = keptBuiltIn_;
    for (const Operation& operation : operations_) needed.insert(operation->held.get());
    const World& world = World::Get();
    for (const auto& scene : world.scenes()) needed.insert(scene->source().get());
    world.Visit(Inactive::Include, [&](const SceneObject& object) { needed.insert(object.source().get()); });
    return needed;
}
