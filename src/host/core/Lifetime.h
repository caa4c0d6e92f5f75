#pragma once

#include <cstdint>

/// Answers whether one `Tracked` object still lives, without touching its memory. Main thread only.
class Lifetime {
public:
    /// A lifetime that is over.
    constexpr Lifetime() = default;

    /// A lifetime that never ends, for work that belongs to nobody.
    static constexpr Lifetime Endless() { return Lifetime(0, EndlessGeneration); }

    bool isAlive() const { return generations_[slot_] == generation_; }

    /// Asks for the memory that `isAlive` reads, for a pass over many that would otherwise wait on each.
    void Prefetch() const { __builtin_prefetch(&generations_[slot_]); }

    /// A small number that no two living objects share.
    std::uint32_t slot() const { return slot_; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static constexpr std::uint32_t EndlessGeneration = 1;

    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    static Lifetime Begin();
    void End() const;

    // The table outlives every host, so a handle that is kept past its host still reads as empty.
    static const std::uint32_t* generations_;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The base of whatever can be held by a `Ref` or own a subscription, a routine or a task. Interfaces do
/// not derive from it; the classes that implement them do. A copy is a new object with its own lifetime.
class Tracked {
public:
    Tracked() : lifetime_(Lifetime::Begin()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { lifetime_.End(); }

    Lifetime lifetime() const { return lifetime_; }

protected:
    /// Empties every handle now, ahead of the destructor.
    void EndLifetime() { lifetime_.End(); }

private:
    Lifetime lifetime_;
};
