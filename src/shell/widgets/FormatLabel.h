#pragma once

#include <span>

#include "host/core/BoundEvent.h"
#include "host/scene/Component.h"

/// Puts values into a pattern and hands on the result: it stands between an event and a label's `SetText`.
class FormatLabel final : public Component {
public:
    static void Describe(TypeBuilder<FormatLabel>& type);

    /// With {0}, {1} and so on, in the fmt library's syntax: "{0:.1f} s".
    std::string formatString;
    BoundEvent<std::string> formattedEvent;

    // These throw `FormatException` when the pattern does not fit the values.
    void Format(const std::string& value);
    void Format(std::span<const std::string> values);
    void FormatFloat(float value);
};
