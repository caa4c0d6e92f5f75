#pragma once

#include "host/core/ValueTypeOf.h"

/// Takes a class's list of bases, fields and operations. That one list serves loading, cloning, bound
/// events, animation, the content check and the save file.
///
///     void Button::Describe(TypeBuilder<Button>& type) {
///         type.Base<Selectable>().Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
///     }
///
/// A class that derives straight from `Component` or `Asset` need not say so. One with nothing to add needs
/// no `Describe` at all: it counts as a kind of the class whose `Describe` it inherits.
///
/// A field is a bool, number, enumeration, string, a type with a `ReadValue` overload, a described class, a
/// `Ref`, or an optional, vector, string-keyed map, unique_ptr or shared_ptr of those. Names are literals.
template <class T>
class TypeBuilder {
public:
    /// Comes before the fields. An interface is named too if content or a search by `TypeInfo` asks for it.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const auto upcast = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        info_.AddBase({&TypeBuilder<B>::AddTo(registry_), upcast});
        return *this;
    }

    template <class Value, class Holder>
    TypeBuilder& Field(std::string_view name, Value Holder::*member) {
        info_.AddField({name, &ValueTypeOf<Value>(),
                        [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); }});
        Uses<Value>();
        return *this;
    }

    /// A method that content may bind. It takes no argument, or one of a type that a field could have.
    template <class Result, class Holder, class... Parameter>
    TypeBuilder& Operation(std::string_view name, Result (Holder::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        const ValueType* parameter = nullptr;
        ((parameter = &ValueTypeOf<std::remove_cvref_t<Parameter>>(), Uses<std::remove_cvref_t<Parameter>>()),
         ...);
        info_.operations_.push_back(
            {name, parameter, [method](void* object, [[maybe_unused]] const void* argument) {
                 (static_cast<T*>(object)->*method)(
                     *static_cast<const std::remove_cvref_t<Parameter>*>(argument)...);
             }});
        return *this;
    }

    static const TypeInfo& AddTo(TypeRegistry& registry) {
        if (const TypeInfo* const known = registry.Find(typeid(T))) return *known;
        const bool isOutermost = !std::exchange(registry.isAdding_, true);
        TypeBuilder builder(registry, registry.Insert(typeid(T)));
        builder.Build();
        if (isOutermost) registry.AddUsedTypes();
        return builder.info_;
    }

private:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    void Build() {
        if constexpr (std::is_default_constructible_v<T>) info_.create_ = []() -> void* { return new T(); };
        if constexpr (requires { T::Describe(*this); }) {
            T::Describe(*this);
            if constexpr (requires { typename T::DescribedRoot; }) {
                if constexpr (!std::is_same_v<T, typename T::DescribedRoot>)
                    Base<typename T::DescribedRoot>();
            }
        } else if constexpr (requires { &T::Describe; }) {
            InheritFrom(&T::Describe);
        }
    }

    template <class B>
    void InheritFrom(void (*)(TypeBuilder<B>&)) {
        Base<B>();
    }

    /// The classes that a value holds or points to are added later, as they may derive from this one.
    template <class Value>
    void Uses() {
        using Type = ValueTypes::For<Value>;
        if constexpr (std::is_base_of_v<RecordType, Type>) {
            registry_.usedTypes_.push_back(&TypeBuilder<Value>::AddTo);
        } else if constexpr (requires { typename Type::Target; }) {
            registry_.usedTypes_.push_back(&TypeBuilder<std::remove_const_t<typename Type::Target>>::AddTo);
        } else if constexpr (!std::is_void_v<typename Type::Held>) {
            Uses<typename Type::Held>();
        }
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

template <class... Types>
void TypeRegistry::Add() {
    (TypeBuilder<Types>::AddTo(*this), ...);
}
