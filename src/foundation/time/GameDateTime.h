#pragma once

#include <optional>

#include "foundation/time/DateTime.h"
#include "host/core/Lifetime.h"

namespace Corvantine::Time {

/// The clock that the game's rules go by.
class IGameDateTime {
public:
    virtual ~IGameDateTime() = default;

    /// The device's time plus the offset. Every reader within one frame gets the same instant.
    virtual DateTime NowUtc() const = 0;

    virtual void SetTimeOffset(float seconds) = 0;

    /// Makes the next read ask the device again, even within this frame.
    virtual void Invalidate() = 0;
};

class GameDateTime final : public Tracked, public IGameDateTime {
public:
    DateTime NowUtc() const override;

    float timeOffset() const { return timeOffset_; }
    void SetTimeOffset(float seconds) override;

    void Invalidate() override { lastFrame_.reset(); }

private:
    float timeOffset_ = 0;
    mutable DateTime nowUtc_;

    /// The frame in which `nowUtc_` was worked out.
    mutable std::optional<int> lastFrame_;
};

} // namespace Corvantine::Time
