#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small settings that outlast a run. A key holds one value; asked for as another type, it reads as missing.
/// Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool Has(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual void Delete(std::string_view key) = 0;

    /// Starts writing what has changed, when a write is due. The host calls this after every frame.
    virtual void Update() = 0;

    /// Starts writing whatever is not on the disk yet, due or not. The host calls this as it stops.
    virtual void Flush() = 0;
};
