#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/core/Asset.h"
#include "host/core/Task.h"

enum class AssetStatus { None, Succeeded, Failed };

/// Nothing; an asset, an object or a scene; a size in bytes; or catalog ids.
using AssetResult = std::variant<std::monostate, Ref<Tracked>, std::int64_t, std::vector<std::string>>;

/// The state that the copies of an `AssetHandle` share with the library's work on their behalf.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    /// Ends as `work` does.
    void Follow(const Task<AssetResult>& work);

    bool isDone() const { return status != AssetStatus::None; }
    void OnCompleted(Owner owner, std::function<void()> handler);
    void WaitForCompletion();

    AssetStatus status = AssetStatus::None;
    AssetResult result;
    std::exception_ptr failure;
    int references = 1;

    /// The asset that stays loaded while there are references.
    Ref<const Asset> held;

    /// Gives the fraction done, while the operation runs.
    std::function<float()> progress;

    /// Somebody is blocked on this operation, so it must not wait for another frame.
    bool isUrgent = false;

private:
    static Task<> CallHandlersNextFrame(std::shared_ptr<AssetOperation> operation);
    void CallHandlers();

    std::vector<std::pair<Lifetime, std::function<void()>>> handlers_;
};
