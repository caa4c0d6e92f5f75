/*
 * Forwards a handle's calls to the operation that it shares with its copies; an empty handle
 * ignores them, except for Acquire, which throws.
 */
#include "host/assets/AssetHandle.h"

float AssetHandle<>::progress() const {
    if (!operation_) return 0;
    // A failed operation reads 1 as well, and a running one 0 until its work has set `progress`.
    return operation_->isDone() ? 1 : operation_->progress ? operation_->progress() : 0;
}

void AssetHandle<>::OnCompleted(Owner owner, std::function<void()> handler) const {
    if (operation_) operation_->OnCompleted(owner, std::move(handler));
}

void AssetHandle<>::WaitForCompletion() const {
    // A copy, since a completion handler may drop this handle.
    if (const std::shared_ptr<AssetOperation> operation = operation_) operation->WaitForCompletion();
}

void AssetHandle<>::Acquire() const {
    if (!isValid()) throw InvalidOperationException("A released asset handle cannot be acquired again.");
    ++operation_->references;
}

void AssetHandle<>::Release() const {
    if (isValid()) --operation_->references;
}
