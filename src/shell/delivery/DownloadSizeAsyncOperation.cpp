/*
 * Adds up the sizes of missing packs. The constructor starts the queries, and isDone polls them
 * and settles the outcome in the call that first finds them all finished. Until that call, result,
 * status and exception keep their initial values, so isDone has to be asked first.
 */
#include "shell/delivery/DownloadSizeAsyncOperation.h"

#include <fmt/format.h>

#include "shell/delivery/AssetPackStore.h"

namespace Corvantine::AssetDelivery {

DownloadSizeAsyncOperation::DownloadSizeAsyncOperation(const std::vector<std::string>& packs) {
    AssetPackStore& store = AssetPackStore::Get();
    for (const std::string& pack : packs) {
        if (!store.IsDownloaded(pack)) queries_.push_back(store.GetDownloadSize(pack));
    }
}

bool DownloadSizeAsyncOperation::isDone() const {
    // Finish must run only once, since a second run would take the results again and add to the
    // sum.
    if (completed_) return true;
    for (const auto& query : queries_) {
        if (!query.isDone()) return false;
    }
    Finish();
    return true;
}

void DownloadSizeAsyncOperation::Finish() const {
    completed_ = true;
    for (const auto& query : queries_) {
        // The first failure in pack order decides the outcome, and the result stays 0 even if
        // other packs answered. The message carries the store's code, such as -2, or 0 for an
        // exception of another type.
        if (!query.failure()) continue;
        int error = 0;
        try {
            std::rethrow_exception(query.failure());
        } catch (const AssetPackException& failure) {
            error = failure.error;
        } catch (...) {
        }
        status_ = AssetStatus::Failed;
        exception_ = std::make_exception_ptr(
            Exception(fmt::format("Failed to retrieve pending assetPack size {}", error), query.failure()));
        return;
    }
    status_ = AssetStatus::Succeeded;
    for (const auto& query : queries_) result_ += query.TakeResult();
}

} // namespace Corvantine::AssetDelivery
