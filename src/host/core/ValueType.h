#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/core/AnyRef.h"
#include "host/core/Describe.h"

class EnumTable;
struct Instance;

/// Pairs the objects being cloned with their clones, so that references among them can follow.
class CloneMap {
public:
    /// Both are of the same class.
    void Add(const Tracked& original, Tracked& clone);

    /// Call once, after the last `Add`.
    void Seal();

    /// The reference into the clone; one to anything outside stays as it is.
    AnyRef Remap(AnyRef reference) const;

private:
    struct Pair {
        std::uint32_t slot;
        const Tracked* original;
        Tracked* clone;
    };
    std::vector<Pair> pairs_;
};

/// What can be done with a field's value without knowing its type. There is one for each C++ type, from
/// `ValueTypeOf<T>()`. Whole numbers and containers derive from the classes below; `As` tells which.
class ValueType {
public:
    virtual ~ValueType() = default;

    virtual const std::type_info& cppType() const = 0;

    template <class T>
    bool Is() const {
        return cppType() == typeid(T);
    }
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    virtual std::shared_ptr<void> Create() const = 0;

    /// Back to zero, empty or default-constructed.
    virtual void Reset(void* value) const = 0;

    /// Throws `ContentException`.
    virtual void Read(void* value, const DataNode& data, ReadContext& context) const = 0;

    virtual void Clone(void* clone, const void* original, const CloneMap& clones) const = 0;
};

/// A whole number of any width, or an enumeration.
class IntegerType : public ValueType {
public:
    /// An unsigned 64-bit value comes back with the same bits.
    virtual std::int64_t Get(const void* value) const = 0;

    /// False, and nothing changes, when the number does not fit.
    virtual bool TrySet(void* value, std::int64_t number) const = 0;

    virtual bool isSigned() const = 0;
    virtual bool isEnum() const = 0;

    /// Null unless this is an enumeration with `ENUM_NAMES`.
    virtual const EnumTable* names() const = 0;

    /// An enumeration is written by name; a list of names means their bits together.
    void Read(void* value, const DataNode& data, ReadContext& context) const final;
};

/// `std::optional`.
class OptionalType : public ValueType {
public:
    virtual const ValueType& element() const = 0;

    /// Null when there is no value.
    virtual const void* Get(const void* optional) const = 0;
    virtual void* Emplace(void* optional) const = 0;

    void Read(void* value, const DataNode& data, ReadContext& context) const final;
    void Clone(void* clone, const void* original, const CloneMap& clones) const final;
};

/// `std::vector`.
class ListType : public ValueType {
public:
    virtual const ValueType& element() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    virtual const void* At(const void* list, std::size_t index) const = 0;

    /// Adds a default element and gives its address.
    virtual void* Append(void* list) const = 0;

    void Read(void* value, const DataNode& data, ReadContext& context) const final;
    void Clone(void* clone, const void* original, const CloneMap& clones) const final;
};

/// `std::map` or `std::unordered_map`, keyed by `std::string`.
class MapType : public ValueType {
public:
    using Visitor = std::function<void(const std::string& key, const void* element)>;

    virtual const ValueType& element() const = 0;
    virtual void ForEach(const void* map, const Visitor& visit) const = 0;

    /// The element under that key, added if missing.
    virtual void* Insert(void* map, const std::string& key) const = 0;

    /// Adds to what the map holds, so an override names only the keys it changes.
    void Read(void* value, const DataNode& data, ReadContext& context) const final;
    void Clone(void* clone, const void* original, const CloneMap& clones) const final;
};

/// A described class, held by value.
class RecordType : public ValueType {
public:
    const TypeInfo& info() const;

    void Read(void* value, const DataNode& data, ReadContext& context) const final;
    void Clone(void* clone, const void* original, const CloneMap& clones) const final;
};

/// `std::unique_ptr` or `std::shared_ptr` to a described class or one derived from it. Content picks the
/// class with `is:`. Cloning copies the object.
class PointerType : public ValueType {
public:
    virtual const TypeInfo& declared() const = 0;

    /// The object as its own class; empty for a null pointer.
    virtual Instance Get(const void* pointer) const = 0;

    /// Points it at a new object of `type`, which must be creatable and derive from the declared class.
    virtual Instance Emplace(void* pointer, const TypeInfo& type) const = 0;

    void Read(void* value, const DataNode& data, ReadContext& context) const final;
    void Clone(void* clone, const void* original, const CloneMap& clones) const final;
};

/// A `Ref` to an asset, an object or a component.
class ReferenceType : public ValueType {
public:
    virtual const TypeInfo& target() const = 0;
    virtual AnyRef Get(const void* reference) const = 0;
    virtual void Set(void* reference, AnyRef target) const = 0;

    void Read(void* value, const DataNode& data, ReadContext& context) const final;
    void Clone(void* clone, const void* original, const CloneMap& clones) const final;
};
