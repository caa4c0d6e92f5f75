/*
 * Settles the outcome of an operation: the first call fixes it and tells the listeners, and later
 * calls change nothing.
 */
#include "shell/assets/pipelines/AsyncOperation.h"

#include "host/core/Exceptions.h"

namespace Corvantine::AssetManagement::Pipelines {

void AsyncOperationBase::Complete(AssetStatus status, std::exception_ptr exception) {
    if (isDone_) return;
    if (status != AssetStatus::Succeeded && !exception) {
        exception = std::make_exception_ptr(Exception(name() + " failed without saying why."));
    }
    // Stored before the event is raised, so that listeners see the final state.
    isDone_ = true;
    status_ = status;
    exception_ = std::move(exception);
    Completed.Raise(*this);
}

} // namespace Corvantine::AssetManagement::Pipelines
