/*
 * Chooses at compile time how a field of a given C++ type is handled. The concepts and partial
 * specializations of For sort types into families, and what none of them takes is treated as a
 * described record. Most families supply just the typed access that the shared Read and Clone in
 * ValueType.cpp call; plain values bring their own. ValueTypeOf gives the single instance for each
 * type.
 */
#pragma once

#include <optional>
#include <utility>

#include "host/core/Enum.h"
#include "host/core/ReadValue.h"
#include "host/core/TypeRegistry.h"

template <class T>
const ValueType& ValueTypeOf();

/// One implementation of `ValueType` for each family of C++ types. `Held` is what the registry must also
/// know in order to handle such a value.
namespace ValueTypes {

// Supplies what depends on T alone, on top of the abstract class Kind. The casts are unchecked:
// the address must be that of a T itself, not of an object that merely contains or derives from
// one.
template <class T, class Kind>
struct Typed : Kind {
    using Held = void;

    static T& Cast(void* value) { return *static_cast<T*>(value); }
    static const T& Cast(const void* value) { return *static_cast<const T*>(value); }

    const std::type_info& cppType() const final { return typeid(T); }
    std::shared_ptr<void> Create() const final { return std::make_shared<T>(); }
    // Assigns over the old value, so an owning pointer lets go of its object here.
    void Reset(void* value) const final { Cast(value) = T(); }
};

// bool counts as integral in C++ but is left out, so it isn't read as a number and needs a
// ReadValue overload.
template <class T>
concept Whole = std::is_enum_v<T> ||(std::is_integral_v<T> && !std::is_same_v<T, bool>);

// Excluding whole numbers keeps a type from matching two specializations, which would be ambiguous
// if ReadValue also accepts it.
template <class T>
concept Plain = !Whole<T> && requires(T & value, const DataNode& data, ReadContext& context) {
    ReadValue(value, data, context);
};

// A map type with its own ReadValue overload stays with Plain for the same reason.
template <class T>
concept StringMap = !Plain<T> && std::is_same_v<typename T::key_type, std::string> && requires {
    typename T::mapped_type;
};

// A type without element_type just fails to match. So does a unique_ptr with a custom deleter, as
// the comparison is with the default one.
template <class T>
concept OwningPointer = std::is_same_v<T, std::unique_ptr<typename T::element_type>> ||
    std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

// The fallback for types that no specialization takes. The assertion turns an unsupported field
// type into a readable compile error.
template <class T>
struct For final : Typed<T, RecordType> {
    static_assert(
        requires { &T::Describe; }, "A field's type needs a Describe method or a ReadValue overload");
};

template <Plain T>
struct For<T> final : Typed<T, ValueType> {
    void Read(void* value, const DataNode& data, ReadContext& context) const override {
        ReadValue(this->Cast(value), data, context);
    }
    void Clone(void* clone, const void* original, [[maybe_unused]] const CloneMap& clones) const override {
        // A CloneValue overload receives the clone map, so it can remap references inside the
        // value; without one, assignment copies it.
        if constexpr (requires(T & value) { CloneValue(value, value, clones); }) {
            CloneValue(this->Cast(clone), this->Cast(original), clones);
        } else {
            this->Cast(clone) = this->Cast(original);
        }
    }
};

template <Whole T>
struct For<T> final : Typed<T, IntegerType> {
    using Number =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

    std::int64_t Get(const void* value) const override {
        return static_cast<std::int64_t>(this->Cast(value));
    }
    bool TrySet(void* value, std::int64_t number) const override {
        // The cast below would silently wrap, so the range is checked first: 300 is refused for
        // std::uint8_t, and -1 for an unsigned type. Enumerations are checked by their underlying
        // type, since std::in_range takes integers only.
        if (!std::in_range<Number>(number)) return false;
        this->Cast(value) = static_cast<T>(number);
        return true;
    }
    bool isSigned() const override { return std::is_signed_v<Number>; }
    bool isEnum() const override { return std::is_enum_v<T>; }
    const EnumTable* names() const override {
        // Without names, the null below makes IntegerType::Read take the enumeration as a number.
        if constexpr (NamedEnum<T>) return &NamesOf(T{});
        return nullptr;
    }
    void Clone(void* clone, const void* original, const CloneMap&) const override {
        this->Cast(clone) = this->Cast(original);
    }
};

template <class T>
struct For<std::optional<T>> final : Typed<std::optional<T>, OptionalType> {
    using Held = T;

    const ValueType& element() const override { return ValueTypeOf<T>(); }
    const void* Get(const void* value) const override {
        // Points into the optional itself, so the address holds only until the value is reset or
        // replaced.
        return this->Cast(value) ? &*this->Cast(value) : nullptr;
    }
    void* Emplace(void* value) const override { return &this->Cast(value).emplace(); }
};

template <class T>
struct For<std::vector<T>> final : Typed<std::vector<T>, ListType> {
    using Held = T;

    const ValueType& element() const override { return ValueTypeOf<T>(); }
    std::size_t Size(const void* list) const override { return this->Cast(list).size(); }
    const void* At(const void* list, std::size_t index) const override { return &this->Cast(list)[index]; }
    // The address is good until the next Append, since a growing vector moves its elements.
    // std::vector<bool> doesn't fit here: its elements have no address.
    void* Append(void* list) const override { return &this->Cast(list).emplace_back(); }
};

template <StringMap T>
struct For<T> final : Typed<T, MapType> {
    using Held = typename T::mapped_type;

    const ValueType& element() const override { return ValueTypeOf<Held>(); }
    void ForEach(const void* map, const MapType::Visitor& visit) const override {
        for (const auto& [key, held] : this->Cast(map)) visit(key, &held);
    }
    // A missing key gets a value-initialized element, so a new number starts at zero.
    void* Insert(void* map, const std::string& key) const override { return &this->Cast(map)[key]; }
};

template <OwningPointer T>
struct For<T> final : Typed<T, PointerType> {
    using Target = typename T::element_type;

    const TypeInfo& declared() const override { return TypeRegistry::Get().Require<Target>(); }
    Instance Get(const void* pointer) const override {
        // InstanceOf looks at the object's dynamic type, so a pointer to a polymorphic base yields
        // the derived class and the address of the whole object.
        return this->Cast(pointer) ? InstanceOf(*this->Cast(pointer)) : Instance();
    }
    Instance Emplace(void* pointer, const TypeInfo& type) const override {
        // CreateAs returns a unique_ptr, which either kind of pointer accepts, and the assignment
        // releases the old object. If it throws, the old object stays. Const is removed for
        // creation and returns on conversion.
        this->Cast(pointer) = CreateAs<std::remove_const_t<Target>>(type);
        return Get(pointer);
    }
};

template <class T>
struct For<Ref<T>> final : Typed<Ref<T>, ReferenceType> {
    using Target = T;

    const TypeInfo& target() const override { return TypeRegistry::Get().Require<T>(); }
    AnyRef Get(const void* reference) const override {
        // AnyRef carries a plain void*, so const is dropped here; Set restores it through the cast
        // to T.
        return {const_cast<std::remove_const_t<T>*>(this->Cast(reference).get()),
                this->Cast(reference).lifetime()};
    }
    void Set(void* reference, AnyRef target) const override {
        // A cast from void* adjusts nothing, so the address must already be that of the T part.
        // Remap meets this by keeping the offset within the object.
        this->Cast(reference) = Ref<T>(static_cast<T*>(target.target), target.lifetime);
    }
};

} // namespace ValueTypes

template <class T>
const ValueType& ValueTypeOf() {
    // Built on the first call and shared from then on, so references to it can be kept. Element
    // types are looked up only when asked for, which lets a record hold a list of its own class.
    static const ValueTypes::For<T> type;
    return type;
}
