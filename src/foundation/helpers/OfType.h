#pragma once

#include <vector>

// Searches by class through a list of smart pointers, in which null ones are passed over.

template <class T, class Pointers>
std::vector<T*> OfType(const Pointers& pointers) {
    std::vector<T*> found;
    for (const auto& pointer : pointers) {
        if (T* const match = dynamic_cast<T*>(pointer.get())) found.push_back(match);
    }
    return found;
}

/// Null when there is none.
template <class T, class Pointers, class Predicate>
T* FirstOfType(const Pointers& pointers, Predicate matches) {
    for (const auto& pointer : pointers) {
        T* const match = dynamic_cast<T*>(pointer.get());
        if (match && matches(*match)) return match;
    }
    return nullptr;
}

template <class T, class Pointers>
T* FirstOfType(const Pointers& pointers) {
    return FirstOfType<T>(pointers, [](const T&) { return true; });
}
