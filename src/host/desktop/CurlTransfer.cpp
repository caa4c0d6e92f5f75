/*
 * Turns one request into options on a libcurl handle, and what comes back into an `HttpResponse`.
 * The constructor applies the options through `Set`, which does nothing after the first failure,
 * so one check at the end covers them all. While the transfer runs, libcurl passes the body piece
 * by piece to `Receive`, and `End` completes the response at last.
 */
#include "host/desktop/CurlTransfer.h"

#include <fmt/format.h>

#include "host/core/Math.h"

CurlTransfer::CurlTransfer(const HttpRequest& request, const HttpLimits& limits)
    : largestReply_(limits.largestReplyBytes) {
    SetTarget(request);
    SetMessage(request);
    SetTimeouts(request.timeoutSeconds, limits.longestSilenceSeconds);
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (setUpResult_ != CURLE_OK) End(setUpResult_);
}

void CurlTransfer::SetTarget(const HttpRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are followed only for a request without headers of its own, as libcurl would send
    // those on to the new address too.
    if (request.headers.empty() && request.redirectLimit > 0) {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit));
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    }
}

void CurlTransfer::SetMessage(const HttpRequest& request) {
    if (request.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
    if (request.method == HttpMethod::Post) {
        // The size must be set before the body: `CURLOPT_COPYPOSTFIELDS` copies that many bytes at
        // once, and without a size it would stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        AddHeader("Expect:"); // Otherwise a large body waits for the server's leave.
    }
    for (const auto& [name, value] : request.headers) {
        // To libcurl "Name:" removes a header, and "Name;" sends an empty one.
        AddHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    // libcurl keeps only the pointer, so `headers_` must outlive the handle. It does, being
    // declared before `handle_`.
    Set(CURLOPT_HTTPHEADER, headers_.get());
}

void CurlTransfer::AddHeader(const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos) setUpResult_ = CURLE_BAD_FUNCTION_ARGUMENT;
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

void CurlTransfer::SetTimeouts(float totalSeconds, long silenceSeconds) {
    // To libcurl 0 means no limit on the total time, and a negative number of seconds becomes 0
    // here. 2.5 seconds become 2500.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0, CeilToInt(totalSeconds * 1000))));
    Set(CURLOPT_CONNECTTIMEOUT, silenceSeconds);
    // Less than one byte per second for the whole silence ends the transfer, while a slow reply
    // that keeps moving may go on.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, silenceSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Leaves a name look-up that hangs to end by itself, where libcurl would wait for it.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

std::size_t CurlTransfer::Receive(const char* data, std::size_t, std::size_t size, void* transfer) {
    CurlTransfer& self = *static_cast<CurlTransfer*>(transfer);
    Bytes& body = self.response_.body;
    // Checked before appending, so the body never outgrows the limit; a reply of just that size
    // still passes. The returned error makes libcurl finish with `CURLE_WRITE_ERROR`, which `End`
    // reports as too large.
    if (body.size() + size > self.largestReply_) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);

    curl_off_t expected = 0;
    curl_easy_getinfo(self.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // The expected length is -1 when the server gives none, and progress then stays at 0 until the
    // end. With 256 of 1024 bytes it is 0.25.
    if (expected > 0) self.progress_ = Clamp01(static_cast<float>(body.size()) / expected);
    return size;
}

void CurlTransfer::End(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (status < 200 || status > 299) response_.error = fmt::format("HTTP status {}", status);
        ReadHeaders();
        progress_ = 1;
    } else if (result == CURLE_WRITE_ERROR) {
        // The server answered, but part of a reply is no reply.
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response_ = {
            .status = static_cast<int>(status), .error = "The reply is too large", .isProcessingError = true};
    } else {
        response_ = {.error = curl_easy_strerror(result)};
    }
    // Must stay the last step: once the main thread sees this flag it may take the response and
    // free the transfer.
    hasEnded_ = true;
}

void CurlTransfer::ReadHeaders() {
    constexpr int LastReply = -1;
    curl_header* header = nullptr;
    // Starts from null and goes on from the header before. Only the last reply counts, so headers
    // of redirects are left out.
    while ((header = curl_easy_nextheader(handle(), CURLH_HEADER, LastReply, header)))
        response_.headers.emplace_back(header->name, header->value);
}
