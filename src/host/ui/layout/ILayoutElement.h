#pragma once

#include <optional>

#include "host/ui/Axis.h"

/// A component that tells the layout what its object wants. It calls `Layout::Invalidate` whenever an
/// answer changes. Only enabled components are asked.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Widths are settled before any height is asked for, so a height may depend on the rectangle's width.
    virtual std::optional<float> PreferredSize(Axis) const { return std::nullopt; }

    /// The parent's row, column or grid leaves the object where it is, and keeps no room for it.
    virtual bool ignoreLayout() const { return false; }
};
