/*
 * Closes its descriptor once: a move leaves -1 behind, which the destructor skips, and the
 * declared move constructor rules out copying.
 */
#pragma once

#include <utility>

#include <unistd.h>

/// Owns an open file descriptor, or -1.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    ~FileDescriptor() {
        if (isOpen()) close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};
