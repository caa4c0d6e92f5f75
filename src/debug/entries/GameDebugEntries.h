#pragma once

#include <vector>

#include "debug/entries/DebugEntry.h"
#include "foundation/runtime/DebugUtils.h"

class Dropdown;
class TextInput;

/// Moves the game's clock on by `secondsTimeOffset`.
class OffsetGameTimeDebugEntry final : public UserDebugEntry {
public:
    static void Describe(TypeBuilder<OffsetGameTimeDebugEntry>& type);

    void OnPress() {}

private:
    int secondsTimeOffset_ = 0;
};

/// Puts the game's clock back on the device's.
class ResetGameTimeOffsetDebugEntry final : public UserDebugEntry {
public:
    static void Describe(TypeBuilder<ResetGameTimeOffsetDebugEntry>& type);

    void OnPress() {}
};

class DeleteAllPlayerPrefsDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<DeleteAllPlayerPrefsDebugEntry>& type);

    void OnPress() {}
};

class GenerateTestCrashDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<GenerateTestCrashDebugEntry>& type);

    void OnPress() {}

protected:
    /// There is no authoring tool for the host to run in, so it is never available.
    bool IsAvailable() const override { return DebugEntry::IsAvailable(); }
};

/// Starts the player's record afresh.
class ResetGameDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<ResetGameDebugEntry>& type);

    void OnPress() {}

    /// Once the record is reset: the app starts again on it.
    void OnGameReset();
};

/// Lists the debug channels, each with whether the log writes it: "+ Analytics" or "- Analytics".
class ToggleDebugChannelDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<ToggleDebugChannelDebugEntry>& type);

    /// Bound to the list; it only shows the states again.
    void OnValueChanged(int) { Refresh(); }

private:
    void OnEnable() override;
    void Refresh() override;

    Ref<Dropdown> channelsDropdown_;
    std::vector<DebugChannel> channels_;
};

// Plain components for the template's tools tab. They hold a message, and do nothing with it.

class FakeAssetDownloadDebugEntry final : public Component {
public:
    static void Describe(TypeBuilder<FakeAssetDownloadDebugEntry>& type);

private:
    Ref<TextInput> messageInputField_;
};

class ThrowExceptionDebugEntry final : public Component {
public:
    static void Describe(TypeBuilder<ThrowExceptionDebugEntry>& type);

private:
    Ref<TextInput> messageInputField_;
};

class ThrowLongStacktraceExceptionDebugEntry final : public Component {
public:
    static void Describe(TypeBuilder<ThrowLongStacktraceExceptionDebugEntry>& type);

private:
    Ref<TextInput> messageInputField_;
};
