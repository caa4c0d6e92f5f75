#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "host/core/LargePageHeap.h"

/// A vector that keeps its first `N` elements inside itself, and a longer list on the large-page heap. An
/// object's one child or one component is then read from the object's own cache lines, where a vector would
/// send each walk down the scene to another line first.
///
/// It is neither copied nor moved, as the objects that hold one are not. Elements must move without throwing.
template <class T, std::size_t N>
class InlineVector {
    static_assert(N > 0);
    static_assert(std::is_nothrow_move_constructible_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    InlineVector() = default;
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;
    ~InlineVector() {
        clear();
        if (!isInline()) Memory().deallocate(data_, capacity_);
    }

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }

    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    T& operator[](std::size_t index) { return data_[index]; }
    const T& operator[](std::size_t index) const { return data_[index]; }

    void reserve(std::size_t count) {
        if (count > capacity_) MoveTo(Allocate(count), count);
    }

    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        if (size_ < capacity_) {
            T* const added = new (data_ + size_) T(std::forward<Arguments>(arguments)...);
            ++size_;
            return *added;
        }
        // Made in the new memory before the others move, in case the arguments refer to one of them.
        const std::size_t capacity = capacity_ * 2;
        T* const grown = Allocate(capacity);
        T* added = nullptr;
        try {
            added = new (grown + size_) T(std::forward<Arguments>(arguments)...);
        } catch (...) {
            Memory().deallocate(grown, capacity);
            throw;
        }
        MoveTo(grown, capacity);
        ++size_;
        return *added;
    }

    void push_back(T value) { emplace_back(std::move(value)); }

    T* insert(const T* position, T value) {
        const std::ptrdiff_t index = position - data_;
        emplace_back(std::move(value));
        std::rotate(data_ + index, end() - 1, end());
        return data_ + index;
    }

    T* erase(const T* position) { return erase(position, position + 1); }

    T* erase(const T* first, const T* last) {
        T* const from = data_ + (first - data_);
        // Moving an element onto itself may empty it.
        if (first == last) return from;
        T* const left = std::move(data_ + (last - data_), end(), from);
        std::destroy(left, end());
        size_ = static_cast<std::uint32_t>(left - data_);
        return from;
    }

    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

private:
    using Memory = LargePageAllocator<T>;

    static T* Allocate(std::size_t count) { return Memory().allocate(count); }

    bool isInline() const { return data_ == reinterpret_cast<const T*>(inline_); }

    /// Takes the elements to `memory`, which holds `capacity`.
    void MoveTo(T* memory, std::size_t capacity) {
        std::uninitialized_move(begin(), end(), memory);
        std::destroy(begin(), end());
        if (!isInline()) Memory().deallocate(data_, capacity_);
        data_ = memory;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    T* data_ = reinterpret_cast<T*>(inline_);
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    alignas(T) std::byte inline_[N * sizeof(T)];
};
