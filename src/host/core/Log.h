#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

enum class LogLevel { Info, Warning, Error };

/// The log goes to standard error unless a `LogSink` takes it. Any thread may write.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Writes to standard error, without the colour and style tags (`<color='magenta'>`, `<b>`, `<i>`) that a
/// rich console would render.
void WriteToConsole(LogLevel level, std::string_view message);

/// The message without those tags.
std::string PlainText(std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception as an error: "[where] message".
void Failure(std::string_view where, const std::exception_ptr& exception);

/// Runs game code on the host's behalf: what it throws is logged, and the frame goes on.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        Failure(where, std::current_exception());
    }
}

} // namespace Log

/// Receives the log, one message at a time, for as long as it lives. The newest sink wins.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    Receiver receiver_;
    const Receiver* previous_;
};
