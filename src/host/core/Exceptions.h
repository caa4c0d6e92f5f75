#pragma once

#include <exception>
#include <stdexcept>
#include <string>

/// The base of everything that the game throws. It may carry the failure that caused it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), innerException_(std::move(innerException)) {}

    const std::exception_ptr& innerException() const { return innerException_; }

private:
    std::exception_ptr innerException_;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& parameterName)
        : ArgumentException("The argument '" + parameterName + "' cannot be null."),
          parameterName_(parameterName) {}

    const std::string& parameterName() const { return parameterName_; }

private:
    std::string parameterName_;
};

struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

/// A value has the wrong shape for what it is asked to become.
struct InvalidCastException : Exception {
    using Exception::Exception;
};

/// A text does not spell the value that it should.
struct FormatException : Exception {
    using Exception::Exception;
};

/// A number does not fit where it has to go.
struct OverflowException : Exception {
    using Exception::Exception;
};

struct IOException : Exception {
    using Exception::Exception;
};

struct NotImplementedException : Exception {
    using Exception::Exception;
};

/// An empty `Ref` was dereferenced.
struct EmptyRefException : Exception {
    using Exception::Exception;
};

/// An awaited task will never finish, because its owner or its source has gone.
struct TaskCanceledException : Exception {
    using Exception::Exception;
};

/// The exception's message, followed by those of its causes.
std::string MessageOf(const std::exception_ptr& exception);
