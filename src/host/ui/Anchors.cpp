#include "host/ui/Anchors.h"

#include <vector>

#include <fmt/format.h>

#include "host/core/DataNode.h"
#include "host/core/ReadValue.h"

namespace {

struct NamedAnchors {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr NamedAnchors Shorthands[] = {
    {"TopLeft", 0, 1, 0, 1},    {"Top", 0.5f, 1, 0.5f, 1},          {"TopRight", 1, 1, 1, 1},
    {"Left", 0, 0.5f, 0, 0.5f}, {"Center", 0.5f, 0.5f, 0.5f, 0.5f}, {"Right", 1, 0.5f, 1, 0.5f},
    {"BottomLeft", 0, 0, 0, 0}, {"Bottom", 0.5f, 0, 0.5f, 0},       {"BottomRight", 1, 0, 1, 0},
    {"Stretch", 0, 0, 1, 1},    {"StretchX", 0, 0.5f, 1, 0.5f},     {"StretchY", 0.5f, 0, 0.5f, 1},
    {"TopEdge", 0, 1, 1, 1},    {"BottomEdge", 0, 0, 1, 0},         {"LeftEdge", 0, 0, 0, 1},
    {"RightEdge", 1, 0, 1, 1},
};

Anchors ReadShorthand(const DataNode& data) {
    std::vector<std::string_view> names;
    for (const auto& [name, left, bottom, right, top] : Shorthands) {
        if (data.isScalar() && data.text == name) return {{left, bottom}, {right, top}};
        names.push_back(name);
    }
    data.FailExpecting(
        fmt::format("[x, y], [left, bottom, right, top] or one of {}", fmt::join(names, ", ")));
}

} // namespace

void ReadValue(Anchors& value, const DataNode& data, ReadContext& context) {
    if (!data.isList()) {
        value = ReadShorthand(data);
    } else if (data.children.size() == 2) {
        ReadValue(value.min, data, context);
        value.max = value.min;
    } else {
        Rect area;
        ReadValue(area, data, context);
        value = {area.min, area.max};
    }
}
