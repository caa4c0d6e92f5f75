/*
 * Sends each message, under one lock, to the receiver of the newest `LogSink`, or to standard
 * error when there is no sink. Sinks form a chain: each keeps the receiver it replaced and puts it
 * back when it goes, so nested sinks have to end in the reverse order of their making.
 */
#include "host/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "host/core/Exceptions.h"

namespace {

std::mutex sinkMutex;
const LogSink::Receiver* currentReceiver = nullptr;

} // namespace

// The lock is held while the receiver runs and the mutex is not recursive, so a receiver must
// neither log nor make or destroy a sink.
void Log::Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(sinkMutex);
    if (currentReceiver) {
        (*currentReceiver)(level, message);
    } else {
        WriteToConsole(level, message);
    }
}

std::string Log::PlainText(std::string_view message) {
    std::string plain;
    plain.reserve(message.size());
    while (!message.empty()) {
        const auto tag = message.find('<');
        plain += message.substr(0, tag);
        if (tag == std::string_view::npos) break;
        message.remove_prefix(tag);
        const auto end = message.find('>');
        const std::string_view name = message.substr(1, end == std::string_view::npos ? 0 : end - 1);
        const bool isMarkup = name == "b" || name == "/b" || name == "i" || name == "/i" ||
                              name == "/color" || name.starts_with("color=");
        // A bracket that opens no known tag is kept, and the scan goes on just after it: "2 < 3"
        // has no closing bracket, so its name is empty and the text comes out whole.
        if (!isMarkup) {
            plain += '<';
            message.remove_prefix(1);
            continue;
        }
        message.remove_prefix(end + 1);
    }
    return plain;
}

void Log::WriteToConsole(LogLevel level, std::string_view rich) {
    const std::string message = PlainText(rich);
    const char* const prefix = level == LogLevel::Error     ? "error: "
                               : level == LogLevel::Warning ? "warning: "
                                                            : "";
    // Unlike fmt::print, this does not throw when standard error is closed or its disk is full.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log::Failure(std::string_view where, const std::exception_ptr& exception) {
    Error("[{}] {}", where, MessageOf(exception));
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
    const std::scoped_lock lock(sinkMutex);
    previous_ = std::exchange(currentReceiver, &receiver_);
}

LogSink::~LogSink() {
    // Waits for a message still being delivered, so the receiver is not destroyed in the middle of
    // a call.
    const std::scoped_lock lock(sinkMutex);
    currentReceiver = previous_;
}
