/*
 * Turns content into lists of calls, makes those calls when asked, and copies them for clones.
 * Reading matches each argument's type against its operation, because a call passes only an
 * untyped pointer and checks nothing. A finished list is immutable and held by shared pointer, so
 * it is replaced whole rather than edited.
 */
#include "host/core/BoundEvent.h"

#include <fmt/format.h>

#include "host/core/ReadContext.h"
#include "host/core/TypeInfo.h"

Binding Binding::Read(const DataNode& data, const std::type_info* eventArgument, ReadContext& context) {
    if (!data.isScalar()) data.AllowOnly({"target", "call", "with"});
    const DataNode& call = data.isScalar() ? data : data.Require("call");
    Binding binding = context.ResolveOperation(data.Find("target"), call);

    const ValueType* const parameter = binding.operation_->parameter;
    // The short scalar form also comes through here: `Find` gives null on anything but a map, so
    // its argument must come from the event.
    if (const DataNode* const argument = data.Find("with")) {
        if (!parameter) argument->Fail(fmt::format("{} takes no argument", call.text));
        binding.argument_ = parameter->Create();
        parameter->Read(binding.argument_.get(), *argument, context);
    } else if (parameter && (!eventArgument || *eventArgument != parameter->cppType())) {
        call.Fail(fmt::format("{} takes an argument that this event does not give; add \"with\"", call.text));
    }
    return binding;
}

bool Binding::takesArgument() const {
    return operation_->parameter != nullptr;
}

void Binding::Call(const void* eventArgument) const {
    if (!target_.lifetime.isAlive()) return;
    // Holds the fixed argument until the operation returns, even if the operation destroys this
    // binding.
    const std::shared_ptr<void> argument = argument_;
    operation_->call(target_.target, argument ? argument.get() : eventArgument);
}

Binding Binding::Cloned(const CloneMap& clones) const {
    Binding clone = *this;
    clone.target_ = clones.Remap(target_);
    if (argument_) {
        // The copy above still shares the original's argument, so the clone needs a new one before
        // its references are remapped.
        clone.argument_ = operation_->parameter->Create();
        operation_->parameter->Clone(clone.argument_.get(), argument_.get(), clones);
    }
    return clone;
}

void Bindings::Read(const DataNode& data, const std::type_info* eventArgument, ReadContext& context) {
    std::vector<Binding> list;
    // A lone scalar or map counts as a list of one, and null gives no bindings.
    for (const DataNode& item : data.isList() || data.isNull() ? data.AsList() : std::span(&data, 1)) {
        list.push_back(Binding::Read(item, eventArgument, context));
    }
    // Replaced only after every item has been read, so a failing item leaves the earlier list in
    // place.
    list_ = std::make_shared<const std::vector<Binding>>(std::move(list));
}

void Bindings::CopyFrom(const Bindings& original, const CloneMap& clones) {
    list_ = nullptr;
    if (!original.list_) return;
    std::vector<Binding> list;
    for (const Binding& binding : *original.list_) list.push_back(binding.Cloned(clones));
    list_ = std::make_shared<const std::vector<Binding>>(std::move(list));
}

void Bindings::Call(const void* eventArgument) const {
    if (const auto list = list_) {
        for (const Binding& binding : *list) binding.Call(eventArgument);
    }
}
