#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// Keeps idle objects for reuse. `T` is a handle to one: a `Ref` or a pointer. The pool never shrinks, and
/// destroys nothing unless it is cleared.
template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    /// Adds that many idle objects. A derived class with a prefill amount calls this from its constructor.
    void Prefill(int amount) {
        if (amount <= 0) return;
        pooledObjects_.reserve(pooledObjects_.capacity() + amount);
        borrowedObjects_.reserve(borrowedObjects_.capacity() + amount);
        for (int i = 0; i < amount; ++i) AddToPool(CreateNewObject());
    }

    /// The object that was returned last, or a new one when none is idle.
    T BorrowObject() {
        const T obj = pooledObjects_.empty() ? CreateNewObject() : TakeLast(pooledObjects_);
        ActivateObject(obj);
        borrowedObjects_.push_back(obj);
        return obj;
    }

    /// Returning one that is idle already does nothing, or two borrowers would later share it.
    void ReturnObject(T obj) {
        if (SwapRemove(borrowedObjects_, obj) || !Contains(pooledObjects_, obj)) AddToPool(obj);
    }

    void ReturnObjects(std::vector<T> objects) {
        for (const T& obj : objects) ReturnObject(obj);
    }

    void ReturnAllObjects() {
        for (const T& obj : std::exchange(borrowedObjects_, {})) AddToPool(obj);
    }

    /// Forgets the object without destroying it. False when it is not this pool's.
    bool RemoveObject(T obj) { return SwapRemove(borrowedObjects_, obj) || SwapRemove(pooledObjects_, obj); }

    /// Destroys every object, also those that are lent out.
    void Clear() {
        for (const T& obj : std::exchange(pooledObjects_, {})) DestroyObject(obj);
        for (const T& obj : std::exchange(borrowedObjects_, {})) DestroyObject(obj);
    }

    int GetNumPooled() const { return static_cast<int>(pooledObjects_.size()); }
    int GetNumActive() const { return static_cast<int>(borrowedObjects_.size()); }
    int GetNumTotal() const { return GetNumPooled() + GetNumActive(); }
    const std::vector<T>& GetBorrowedObjects() const { return borrowedObjects_; }
    bool ContainsBorrowedObject(const T& obj) const { return Contains(borrowedObjects_, obj); }

protected:
    virtual T CreateNewObject() = 0;
    virtual void DestroyObject(const T&) {}
    virtual void ActivateObject(const T&) {}
    virtual void DeactivateObject(const T&) {}

private:
    void AddToPool(const T& obj) {
        DeactivateObject(obj);
        pooledObjects_.push_back(obj);
    }

    static bool Contains(const std::vector<T>& objects, const T& obj) {
        return std::find(objects.begin(), objects.end(), obj) != objects.end();
    }

    static T TakeLast(std::vector<T>& objects) {
        T last = std::move(objects.back());
        objects.pop_back();
        return last;
    }

    static bool SwapRemove(std::vector<T>& objects, const T& obj) {
        const auto found = std::find(objects.begin(), objects.end(), obj);
        if (found == objects.end()) return false;
        std::iter_swap(found, objects.end() - 1);
        objects.pop_back();
        return true;
    }

    std::vector<T> pooledObjects_;
    std::vector<T> borrowedObjects_;
};
