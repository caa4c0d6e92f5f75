/*
 * Declares a speaker that owns both its feed and its SDL device, and closes the device when
 * destroyed.
 */
#pragma once

#include <cstdint>

#include "host/platform/Speaker.h"

/// The desktop's default sound output.
class SdlSpeaker final : public Speaker {
public:
    SdlSpeaker() = default;
    // An open device holds the address of `feed_`, so the object must stay where it is.
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker() override { Close(); }

    bool Open(int sampleRate, Feed feed) override;
    void Close() override;

private:
    Feed feed_;

    /// 0 while closed.
    std::uint32_t device_ = 0;
};
