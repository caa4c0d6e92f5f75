#pragma once

/// Something that is drawn with a chance in proportion to its weight.
class IWeightable {
public:
    virtual ~IWeightable() = default;
    virtual int weight() const = 0;
};

class IWeightableFloat {
public:
    virtual ~IWeightableFloat() = default;
    virtual float weight() const = 0;
};
