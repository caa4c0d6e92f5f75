#pragma once

#include "host/scene/Component.h"

/// Counts the taps that begin while a tutorial runs, for its step events.
class TouchCounter final : public Component {
public:
    int count() const { return count_; }
    void Reset() { count_ = 0; }

private:
    void OnUpdate() override;

    int count_ = 0;
};
