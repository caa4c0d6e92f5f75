/*
 * Feeds the loading bar from an asset request: progress is read from the request on demand, while
 * completion arrives through its event.
 */
#pragma once

#include <memory>

#include "foundation/assets/IAssetRequest.h"
#include "foundation/runtime/LoadingProgress.h"

/// A stretch of the loading bar that follows an asset request.
class AsyncLoadingProgressTask final : public LoadingProgressTask {
public:
    AsyncLoadingProgressTask(std::shared_ptr<IAssetRequest> request, float totalProgress,
                             float minProgressRate)
        : LoadingProgressTask(totalProgress, minProgressRate), request_(std::move(request)) {
        // Uses the member, because the parameter of the same request has been moved from and is
        // null by now.
        request_->Completed.Subscribe(this, [this](IAssetRequest&) { OnCompleted(); });
    }

    float GetProgress() const override { return request_->progress(); }

private:
    std::shared_ptr<IAssetRequest> request_;
};
