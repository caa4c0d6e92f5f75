#pragma once

#include <string>

#include "host/core/Curve.h"
#include "host/core/Describe.h"
#include "host/core/Math.h"

// How content writes the plain values. Any other copyable type becomes a field type by having such an
// overload beside it; one that holds references to objects also gives a `CloneValue`, as `BoundEvent` does.

void ReadValue(bool& value, const DataNode& data, ReadContext& context);
void ReadValue(float& value, const DataNode& data, ReadContext& context);
void ReadValue(double& value, const DataNode& data, ReadContext& context);
void ReadValue(std::string& value, const DataNode& data, ReadContext& context);

/// `[x, y]`, or one number for both.
void ReadValue(Vec2& value, const DataNode& data, ReadContext& context);

/// `[x, y]`.
void ReadValue(Vec2i& value, const DataNode& data, ReadContext& context);

/// `"#RRGGBB"` or `"#RRGGBBAA"`.
void ReadValue(Color& value, const DataNode& data, ReadContext& context);

/// `[left, bottom, right, top]`.
void ReadValue(Rect& value, const DataNode& data, ReadContext& context);

/// `[left, bottom, right, top]`, or one number for all four.
void ReadValue(Insets& value, const DataNode& data, ReadContext& context);

void ReadValue(Curve& value, const DataNode& data, ReadContext& context);
