/*
 * Keeps messages in a set behind a mutex, so that the same text added by several threads or assets
 * is reported once and in sorted order.
 */
#include "pack/Mistakes.h"

#include <cctype>

#include <fmt/format.h>

namespace {

bool BeginsWithPlace(std::string_view message) {
    const std::size_t colon = message.find(':');
    // `content/Star.yaml:12: expected` counts as placed: a slash before the first colon and a
    // digit after it. Without a slash, `find` gives npos, which is not below `colon`.
    return colon != message.npos && colon + 1 < message.size() && message.find('/') < colon &&
           std::isdigit(static_cast<unsigned char>(message[colon + 1]));
}

} // namespace

void Mistakes::Add(const DataNode& where, std::string_view message) {
    const bool isPlaced = BeginsWithPlace(message) || !where.file;
    const std::scoped_lock lock(mutex_);
    messages_.insert(isPlaced ? std::string(message)
                              : fmt::format("{}:{}: {}", *where.file, where.line, message));
}

bool Mistakes::Try(const DataNode& where, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        // The lock is taken only inside Add, so `action` may itself add mistakes.
        Add(where, MessageOf(std::current_exception()));
        return false;
    }
}

std::vector<std::string> Mistakes::messages() const {
    const std::scoped_lock lock(mutex_);
    return {messages_.begin(), messages_.end()};
}

DataNode PlaceIn(std::string file, int line) {
    return {.file = std::make_shared<const std::string>(std::move(file)), .line = line};
}
