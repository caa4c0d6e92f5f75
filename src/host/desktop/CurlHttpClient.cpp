/*
 * Hands requests to a background thread that drives libcurl, and brings the outcomes back to the
 * thread that calls `Update`. `Send` wraps a request in a `Pending` and, unless its set-up has
 * already failed, passes a pointer to the transfer to the worker, which admits, runs and ends it.
 * `Update` then looks at each transfer, reports its progress and completes its task, so neither
 * happens on the network thread. The two threads meet only in the locked list of arrivals and in
 * the transfer itself.
 */
#include "host/desktop/CurlHttpClient.h"

#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "host/core/Log.h"
#include "host/desktop/CurlTransfer.h"

namespace {

/// On this thread, a write to a connection that the server has closed then fails and does not kill the game.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

class CurlHttpClient::Worker {
public:
    Worker() : thread_([this](const std::stop_token& stop) { Work(stop); }) {}

    /// The transfer must stay alive until it has ended or the worker has gone.
    void Start(CurlTransfer& transfer) {
        const std::scoped_lock lock(mutex_);
        arrivals_.push_back(&transfer);
        // Cuts short a sleep of up to a minute. A wake-up that comes before the worker has begun
        // to poll is kept by libcurl and ends that next poll at once, so an arrival just after
        // `AdmitArrivals` is not left waiting.
        curl_multi_wakeup(multi_.get());
    }

private:
    void Work(const std::stop_token& stop) {
        constexpr int LongestSleepMilliseconds = 60'000; // libcurl wakes earlier for its own timers.
        BlockBrokenPipeSignal();
        const std::stop_callback wakeToStop(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            AdmitArrivals();
            int runningCount = 0;
            curl_multi_perform(multi_.get(), &runningCount);
            EndFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void AdmitArrivals() {
        const std::scoped_lock lock(mutex_);
        for (CurlTransfer* const transfer : std::exchange(arrivals_, {})) {
            if (curl_multi_add_handle(multi_.get(), transfer->handle()) == CURLM_OK) {
                running_[transfer->handle()] = transfer;
            } else {
                transfer->End(CURLE_FAILED_INIT);
            }
        }
    }

    void EndFinished() {
        int remaining = 0;
        while (const CURLMsg* const message = curl_multi_info_read(multi_.get(), &remaining)) {
            CURL* const handle = message->easy_handle;
            const CURLcode result = message->data.result;
            // The message is gone once its handle is removed, so the handle and result are copied
            // out first. `End` comes last, because from then on the main thread may free the
            // transfer together with its handle.
            curl_multi_remove_handle(multi_.get(), handle);
            running_.extract(handle).mapped()->End(result);
        }
    }

    static CURLM* NewMulti() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{NewMulti(), curl_multi_cleanup};
    std::map<CURL*, CurlTransfer*> running_;
    std::mutex mutex_;
    std::vector<CurlTransfer*> arrivals_;
    // Declared last, so that the thread starts when the other members are ready, and is stopped
    // and joined before they are destroyed.
    std::jthread thread_;
};

struct CurlHttpClient::Pending {
    Pending(HttpRequest request, const HttpLimits& limits)
        : onProgress(std::move(request.onProgress)), transfer(request, limits) {}

    void ReportProgress() {
        const float progress = transfer.progress();
        if (onProgress && std::exchange(reportedProgress, progress) != progress)
            Log::Guarded("HTTP progress", [&] { onProgress(progress); });
    }

    std::function<void(float)> onProgress;
    CurlTransfer transfer;
    TaskSource<HttpResponse> source;
    float reportedProgress = 0;
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {}

CurlHttpClient::~CurlHttpClient() = default;

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    Pending& pending = *inFlight_.emplace_back(std::make_unique<Pending>(std::move(request), limits_));
    // A transfer that failed in set-up never reaches the worker; the next `Update` delivers its
    // error.
    if (!pending.transfer.hasEnded()) worker_->Start(pending.transfer);
    return pending.source.task();
}

void CurlHttpClient::Update() {
    // By index, as a progress handler may send another request.
    for (std::size_t i = 0; i < inFlight_.size();) {
        Pending& pending = *inFlight_[i];
        // Asked before the progress is read: a transfer seen as ended then also shows its final
        // progress, which is reported before the result.
        const bool hasEnded = pending.transfer.hasEnded();
        pending.ReportProgress();
        if (hasEnded) {
            pending.source.SetResult(pending.transfer.TakeResponse());
            inFlight_.erase(inFlight_.begin() + i);
        } else {
            ++i;
        }
    }
}
