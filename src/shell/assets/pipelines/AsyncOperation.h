#pragma once

#include <exception>
#include <string>

#include "host/assets/AssetOperation.h"
#include "host/core/Event.h"

namespace Corvantine::AssetManagement::Pipelines {

/// One step of a bundle update, moved on once a frame by whoever runs it.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;

    Event<IAsyncOperation&> Completed;

    virtual bool isDone() const = 0;
    virtual AssetStatus status() const = 0;

    /// Why it failed; null unless it did.
    virtual std::exception_ptr operationException() const = 0;

    /// Does the next piece of work. False once there is nothing more to do.
    virtual bool MoveNext() = 0;

    /// For the log: "CheckForCatalogUpdatesOperation".
    virtual std::string name() const = 0;
};

template <class T>
class IAsyncOperationOf : public virtual IAsyncOperation {
public:
    /// Empty until the operation has succeeded.
    virtual T result() const = 0;
};

class AsyncOperationBase : public virtual IAsyncOperation {
public:
    bool isDone() const override { return isDone_; }
    AssetStatus status() const override { return status_; }
    std::exception_ptr operationException() const override { return exception_; }

protected:
    /// Takes effect once. A failure always carries an exception, so that the update can say what went wrong.
    void Complete(AssetStatus status, std::exception_ptr exception = nullptr);

private:
    bool isDone_ = false;
    AssetStatus status_ = AssetStatus::None;
    std::exception_ptr exception_;
};

} // namespace Corvantine::AssetManagement::Pipelines
