#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Exceptions.h"

/// A mistake in content. The message reads "file:line: what was expected".
struct ContentException : Exception {
    using Exception::Exception;
};

/// One value of a content file, and where it was written. The packer makes these from YAML and stores
/// them in bundles, so the game itself never parses YAML.
struct DataNode {
    enum class Kind : unsigned char { Null, Scalar, List, Map };

    Kind kind = Kind::Null;

    /// The name under which this value stands in its map.
    std::string key;

    /// A scalar as written; the field that takes it decides what it means.
    std::string text;

    /// A list's items, or a map's values in the order written.
    std::vector<DataNode> children;

    std::shared_ptr<const std::string> file;

    /// Counted from 1. For a value in a map, the line of its key.
    int line = 0;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// A map's value for that key, or null.
    const DataNode* Find(std::string_view name) const;

    // Each of these throws `ContentException` when the node is something else. A null node passes for an
    // empty list or map.
    const DataNode& Require(std::string_view name) const;
    const std::string& AsText() const;
    std::span<const DataNode> AsList() const;
    std::span<const DataNode> AsMap() const;
    bool AsBool() const;
    long long AsInteger() const;
    double AsNumber() const;
    float AsFloat() const;

    /// Fails on a map that has any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view message) const;

    /// Fails with "expected <what>, found <this>".
    [[noreturn]] void FailExpecting(std::string_view what) const;
};
