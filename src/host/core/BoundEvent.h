#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "host/core/AnyRef.h"
#include "host/core/Describe.h"
#include "host/core/Event.h"

struct OperationInfo;
class CloneMap;

/// A call that content asks for: a described operation, its target, and perhaps a fixed argument.
class Binding {
public:
    Binding() = default;
    Binding(AnyRef target, const OperationInfo& operation) : target_(target), operation_(&operation) {}

    /// Content gives either an operation's name, which is looked for on the file's root object, or
    /// `{target: Object, call: Operation, with: value}`. Without `with`, an operation that takes an argument
    /// gets the event's, which must then be of `eventArgument`'s type.
    static Binding Read(const DataNode& data, const std::type_info* eventArgument, ReadContext& context);

    bool takesArgument() const;

    /// Does nothing once the target has gone.
    void Call(const void* eventArgument) const;

    Binding Cloned(const CloneMap& clones) const;

private:
    AnyRef target_;
    const OperationInfo* operation_ = nullptr;
    std::shared_ptr<void> argument_;
};

/// The calls that content has bound to one event.
class Bindings {
public:
    void Read(const DataNode& data, const std::type_info* eventArgument, ReadContext& context);
    void CopyFrom(const Bindings& original, const CloneMap& clones);

    /// Safe against a call that destroys the list.
    void Call(const void* eventArgument) const;

private:
    std::shared_ptr<const std::vector<Binding>> list_;
};

/// An event that content can bind to operations, with at most one argument. A raise makes the bound calls
/// first and then calls the subscribers. A clone gets the bindings, but not the subscribers.
template <class... Argument>
class BoundEvent : private Event<const Argument&...> {
    static_assert(sizeof...(Argument) <= 1);
    using Base = Event<const Argument&...>;

public:
    using Base::Subscribe;
    using Base::Unsubscribe;

    void Raise(const Argument&... argument) const {
        // The argument is often a field of the raiser, which a handler may change.
        [this](Argument... copy) {
            auto subscribers = this->entries_;
            bindings_.Call(AddressOf(copy...));
            Base::RaiseFor(std::move(subscribers), copy...);
        }(argument...);
    }

    friend void ReadValue(BoundEvent& event, const DataNode& data, ReadContext& context) {
        event.bindings_.Read(data, ArgumentType<Argument...>(), context);
    }
    friend void CloneValue(BoundEvent& clone, const BoundEvent& original, const CloneMap& clones) {
        clone.bindings_.CopyFrom(original.bindings_, clones);
    }

private:
    template <class T = void>
    static const std::type_info* ArgumentType() {
        return std::is_void_v<T> ? nullptr : &typeid(T);
    }
    static const void* AddressOf() { return nullptr; }
    static const void* AddressOf(const auto& argument) { return &argument; }

    Bindings bindings_;
};
