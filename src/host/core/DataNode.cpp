/*
 * Looks up and converts the values of a content tree. Scalars stay text until an accessor parses
 * them, and a mismatch ends in `Fail`, which throws with the node's file and line. Null passes as
 * an empty list or map, but not as a text, number or boolean.
 */
#include "host/core/DataNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace {

template <class Number>
bool Parse(const DataNode& node, Number& number) {
    const char* const end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, number);
    // The number must use up the whole text: "12px" stops early and fails, as does "1.5" when read
    // as an integer.
    return node.isScalar() && error == std::errc() && stop == end;
}

} // namespace

const DataNode* DataNode::Find(std::string_view name) const {
    if (!isMap()) return nullptr;
    // If a key occurs twice, the first one in the order written is found.
    const auto found = std::ranges::find(children, name, &DataNode::key);
    return found == children.end() ? nullptr : &*found;
}

const DataNode& DataNode::Require(std::string_view name) const {
    const DataNode* const found = Find(name);
    // `Find` gives null both for a missing key and for a node that is no map, so the message
    // covers both.
    if (!found) Fail(fmt::format("expected a map with the key \"{}\"", name));
    return *found;
}

const std::string& DataNode::AsText() const {
    if (!isScalar()) FailExpecting("a text");
    return text;
}

std::span<const DataNode> DataNode::AsList() const {
    if (!isList() && !isNull()) FailExpecting("a list");
    // A null node has no children by convention, so callers can loop without a special case.
    return children;
}

std::span<const DataNode> DataNode::AsMap() const {
    if (!isMap() && !isNull()) FailExpecting("a map");
    return children;
}

bool DataNode::AsBool() const {
    if (!isScalar() || (text != "true" && text != "false")) FailExpecting("true or false");
    return text == "true";
}

long long DataNode::AsInteger() const {
    long long number = 0;
    if (!Parse(*this, number)) FailExpecting("a whole number");
    return number;
}

double DataNode::AsNumber() const {
    double number = 0;
    // `from_chars` also accepts "inf" and "nan", which the finite check turns away.
    if (!Parse(*this, number) || !std::isfinite(number)) FailExpecting("a number");
    return number;
}

float DataNode::AsFloat() const {
    const double number = AsNumber();
    // Checked before narrowing: 1e39 fits a double but lies beyond the range of a float.
    if (std::abs(number) > std::numeric_limits<float>::max()) FailExpecting("a smaller number");
    return static_cast<float>(number);
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& value : AsMap()) {
        if (std::ranges::find(keys, value.key) == keys.end()) {
            // Fails on the offending value rather than the map, so the message points to that
            // key's line.
            value.Fail(
                fmt::format("unknown key \"{}\"; expected one of {}", value.key, fmt::join(keys, ", ")));
        }
    }
}

void DataNode::Fail(std::string_view message) const {
    throw ContentException(fmt::format("{}:{}: {}", file ? *file : "content", line, message));
}

void DataNode::FailExpecting(std::string_view what) const {
    const std::string found = isScalar() ? '"' + text + '"'
                              : isList() ? fmt::format("a list of {}", children.size())
                              : isMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}
