#pragma once

#include <atomic>
#include <memory>

#include <curl/curl.h>

#include "host/desktop/CurlHttpClient.h"

/// One request as libcurl sees it. Until it has ended it belongs to the network thread, and the main thread
/// may only ask how far it has come.
class CurlTransfer {
public:
    /// A request that cannot be sent has ended from the start.
    CurlTransfer(const HttpRequest& request, const HttpLimits& limits);

    CURL* handle() const { return handle_.get(); }
    float progress() const { return progress_; }
    bool hasEnded() const { return hasEnded_; }

    void End(CURLcode result);
    HttpResponse TakeResponse() { return std::move(response_); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (setUpResult_ == CURLE_OK) setUpResult_ = curl_easy_setopt(handle(), option, value);
    }

    void SetTarget(const HttpRequest& request);
    void SetMessage(const HttpRequest& request);
    void AddHeader(const std::string& line);
    void SetTimeouts(float totalSeconds, long silenceSeconds);
    void ReadHeaders();

    static std::size_t Receive(const char* data, std::size_t, std::size_t size, void* transfer);

    std::size_t largestReply_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
    CURLcode setUpResult_ = CURLE_OK;
    HttpResponse response_;
    std::atomic<float> progress_ = 0;
    std::atomic<bool> hasEnded_ = false;
};
