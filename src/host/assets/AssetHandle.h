#pragma once

#include "host/assets/AssetOperation.h"

template <class T = void>
class AssetHandle;

/// An operation of the asset library, whatever its result. A routine or a task can `co_await` it.
///
/// A handle starts with one counted reference, which its copies share; what it loaded stays until the last
/// one is released. An empty handle is done and invalid.
template <>
class AssetHandle<void> {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperation> operation) : operation_(std::move(operation)) {}

    /// False once the last reference is released. The outcome can still be read.
    bool isValid() const { return operation_ && operation_->references > 0; }

    bool isDone() const { return !operation_ || operation_->isDone(); }
    AssetStatus status() const { return operation_ ? operation_->status : AssetStatus::None; }
    std::exception_ptr failure() const { return operation_ ? operation_->failure : nullptr; }

    /// From 0 to 1.
    float progress() const;

    /// The asset, object or scene that came of it, if any.
    Ref<Tracked> object() const { return ResultAs<Ref<Tracked>>(); }

    /// Calls `handler` once, when the operation ends. If it has ended already the call comes in the next
    /// frame, so that whoever wraps a handle can first hand the wrapper to its own subscribers.
    void OnCompleted(Owner owner, std::function<void()> handler) const;

    /// Blocks until the operation ends, running other tasks meanwhile. It returns sooner only when the
    /// bundle provider waits for something other than files or the network.
    void WaitForCompletion() const;

    /// Adds a reference. Throws for an invalid handle.
    void Acquire() const;

    /// Gives a reference back. It stops no work, and destroys no object or scene.
    void Release() const;

    bool operator==(const AssetHandle&) const = default;

protected:
    template <class Value>
    Value ResultAs() const {
        const Value* const value = operation_ ? std::get_if<Value>(&operation_->result) : nullptr;
        return value ? *value : Value();
    }

private:
    std::shared_ptr<AssetOperation> operation_;
};

/// A handle whose result is a `Ref<T>`, or for a size or a list of ids, the `T` itself.
template <class T>
class AssetHandle : public AssetHandle<void> {
    static constexpr bool IsPlain =
        std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::vector<std::string>>;

public:
    using Result = std::conditional_t<IsPlain, T, Ref<T>>;

    AssetHandle() = default;
    explicit AssetHandle(const AssetHandle<>& handle) : AssetHandle<>(handle) {}

    /// Empty until the operation has succeeded.
    Result result() const {
        if constexpr (IsPlain) {
            return ResultAs<T>();
        } else {
            return object().template As<T>();
        }
    }

    Result WaitForCompletion() const {
        AssetHandle<>::WaitForCompletion();
        return result();
    }

    /// Ends when the operation does. It never fails: a failed operation gives an empty result.
    Task<Result> task() const { return AwaitResult(*this); }

private:
    static Task<Result> AwaitResult(AssetHandle handle) {
        co_await handle;
        co_return handle.result();
    }
};
