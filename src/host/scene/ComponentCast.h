#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/scene/Component.h"

/// `dynamic_cast<T*>(&component)`, for the questions that a frame asks of many components: a canvas of
/// what it lists, a layout of what sizes itself, a search of what it looks for. A cast searches the bases of
/// the component's class and compares their names, which costs more than most of what the frame then does
/// with the answer. So the answer for each class is kept after the first cast: where in such a component
/// the `T` lies, or that there is none. The class is known by the address of its std::type_info, since the
/// program is linked statically and so each class has one. Main thread only.
template <class T>
T* ComponentCast(Component& component) {
    static_assert(!std::is_const_v<T>, "The overload for a const component gives a const result");
    const std::type_info* const type = &typeid(component);
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return type == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
        static constexpr std::ptrdiff_t None = std::numeric_limits<std::ptrdiff_t>::min();
        struct Answer {
            const std::type_info* type;

            /// From the component to its `T`, in bytes; or `None`.
            std::ptrdiff_t offset;
        };
        // In the order of their addresses.
        static std::vector<Answer> answers;

        std::byte* const start = reinterpret_cast<std::byte*>(&component);
        const auto found = std::ranges::lower_bound(answers, type, std::less(), &Answer::type);
        if (found != answers.end() && found->type == type)
            return found->offset == None ? nullptr : reinterpret_cast<T*>(start + found->offset);

        T* const cast = dynamic_cast<T*>(&component);
        answers.insert(found, {type, cast ? reinterpret_cast<std::byte*>(cast) - start : None});
        return cast;
    }
}

template <class T>
const T* ComponentCast(const Component& component) {
    return ComponentCast<T>(const_cast<Component&>(component));
}
