#pragma once

#include <compare>
#include <string_view>
#include <vector>

/// A version such as "1.4.2". Only the components that both sides have are compared, so "1.2" equals
/// "1.2.5". That is no ordering to sort by.
class Version {
public:
    /// Empty components are dropped. Throws `FormatException` for one that is not a 32-bit number.
    explicit Version(std::string_view text);

    const std::vector<int>& components() const { return components_; }

    // 0 when missing.
    int major() const { return ComponentOrZero(0); }
    int minor() const { return ComponentOrZero(1); }
    int patch() const { return ComponentOrZero(2); }

    /// -1, 0 or 1.
    static int Compare(const Version& x, const Version& y);

    bool operator==(const Version& other) const { return Compare(*this, other) == 0; }
    std::partial_ordering operator<=>(const Version& other) const { return Compare(*this, other) <=> 0; }

    /// Whether it is this very object.
    bool Equals(const Version& other) const { return this == &other; }

private:
    int ComponentOrZero(std::size_t index) const {
        return index < components_.size() ? components_[index] : 0;
    }

    std::vector<int> components_;
};
