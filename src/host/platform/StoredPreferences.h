#pragma once

#include <map>
#include <variant>

#include "host/core/Task.h"
#include "host/platform/Clock.h"
#include "host/platform/Files.h"
#include "host/platform/Preferences.h"

/// Preferences in one file of the data folder, written whole and in the background. A file that is damaged
/// gives the defaults and a warning.
class StoredPreferences final : public Preferences {
public:
    static constexpr std::string_view FileName = "preferences";

    /// How long a write that has failed waits before it is tried again.
    static constexpr double RetrySeconds = 5;

    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    StoredPreferences(Files& files, const Clock& clock);

    bool Has(std::string_view key) const override { return values_.contains(key); }
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetString(std::string_view key, std::string value) override { Set(key, std::move(value)); }
    void Delete(std::string_view key) override;

    void Update() override;
    void Flush() override;

private:
    template <class T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, Value value);

    Files::Path path() const { return files_.dataFolder() / FileName; }
    void NoteFinishedWrite();

    Files& files_;
    const Clock& clock_;
    Values values_;
    bool hasChanges_ = false;
    std::optional<Task<>> write_;

    /// Set while writes are failing, in the clock's seconds since the start.
    std::optional<double> retryTime_;
};
