#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Gives an environment variable a value, or none for null, for as long as this lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* const previous = std::getenv(name)) previous_ = previous;
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(previous_ ? previous_->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

    const char* name_;
    std::optional<std::string> previous_;
};
