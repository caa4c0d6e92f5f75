/*
 * Fills one typed value from a parsed node, the overload being picked by the value's type. Plain
 * scalars leave the conversion to the node itself; compound types check the node's shape and
 * report a mismatch with the form they expect.
 */
#include "host/core/ReadValue.h"

#include <array>
#include <charconv>
#include <limits>

#include "host/core/DataNode.h"

namespace {

template <std::size_t Count>
std::array<float, Count> ReadFloats(const DataNode& data, std::string_view form) {
    std::array<float, Count> numbers{};
    if (!data.isList() || data.children.size() != Count) data.FailExpecting(form);
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = data.children[i].AsFloat();
    return numbers;
}

// Numbers outside the range of int, such as 3000000000, are refused before the cast could change
// them.
int ReadInt(const DataNode& data) {
    const long long number = data.AsInteger();
    if (!std::in_range<int>(number)) data.FailExpecting("a number that fits the field");
    return static_cast<int>(number);
}

// Two keys may share a time, which makes a jump; its slope counts as 0, so nothing is divided by
// zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

} // namespace

void ReadValue(bool& value, const DataNode& data, ReadContext&) {
    value = data.AsBool();
}

void ReadValue(float& value, const DataNode& data, ReadContext&) {
    value = data.AsFloat();
}

void ReadValue(double& value, const DataNode& data, ReadContext&) {
    value = data.AsNumber();
}

void ReadValue(std::string& value, const DataNode& data, ReadContext&) {
    value = data.AsText();
}

void ReadValue(Vec2& value, const DataNode& data, ReadContext&) {
    // A lone number fills both axes: 3 gives (3, 3).
    if (data.isScalar()) {
        value = Vec2(data.AsFloat());
    } else {
        const auto [x, y] = ReadFloats<2>(data, "[x, y]");
        value = {x, y};
    }
}

void ReadValue(Vec2i& value, const DataNode& data, ReadContext&) {
    if (!data.isList() || data.children.size() != 2) data.FailExpecting("[x, y]");
    value = {ReadInt(data.children[0]), ReadInt(data.children[1])};
}

void ReadValue(Color& value, const DataNode& data, ReadContext&) {
    const std::string& text = data.text;
    const char* const end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The parse must reach the very end, so "#12345G", which stops at the G, is refused. At most
    // eight digits get this far, which just fit 32 bits.
    if (!data.isScalar() || !text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        data.FailExpecting("a colour in quotes, \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // Eight digits carry alpha in the low byte: "#FF800040" gives the colour FF8000 and an alpha
    // of 64 / 255, about 0.25.
    value = text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, (bits & 255) / 255.0f);
}

void ReadValue(Rect& value, const DataNode& data, ReadContext&) {
    const auto [left, bottom, right, top] = ReadFloats<4>(data, "[left, bottom, right, top]");
    value = {{left, bottom}, {right, top}};
}

void ReadValue(Insets& value, const DataNode& data, ReadContext&) {
    if (data.isScalar()) {
        const float all = data.AsFloat();
        value = {all, all, all, all};
    } else {
        const auto [left, bottom, right, top] = ReadFloats<4>(data, "[left, bottom, right, top]");
        value = {left, bottom, right, top};
    }
}

void ReadValue(Curve& value, const DataNode& data, ReadContext&) {
    const std::span<const DataNode> items = data.AsList();
    std::vector<Curve::Key> keys;
    for (const DataNode& item : items) {
        const std::vector<DataNode>& parts = item.children;
        if (!item.isList() || parts.size() < 2 || parts.size() > 4) {
            item.FailExpecting("[time, value], with up to two slopes after them");
        }
        Curve::Key key{parts[0].AsFloat(), parts[1].AsFloat()};
        if (!keys.empty() && key.time < keys.back().time) item.Fail("a curve's keys go in order of time");
        // A single slope serves both sides, since the third part is then also the last: [1, 5, 2]
        // gives 2 and 2, while [1, 5, 2, 3] gives 2 and 3.
        if (parts.size() > 2) {
            key.inSlope = parts[2].AsFloat();
            key.outSlope = parts.back().AsFloat();
        }
        keys.push_back(key);
    }
    // Slopes left out depend on the neighbouring keys, so they wait until all keys are read; each
    // key has the index of its item. Between [0, 0] and [2, 4] the slope is 4 / 2 = 2, for the
    // first key's way out and the second's way in. The outer sides of the first and last keys keep
    // their defaults.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (items[i].children.size() > 2) continue;
        if (i > 0) keys[i].inSlope = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outSlope = Slope(keys[i], keys[i + 1]);
    }
    value = Curve(std::move(keys));
}
