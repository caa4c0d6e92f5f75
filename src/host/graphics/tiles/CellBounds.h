/*
 * Describes a rectangle of cells and lets a range-based for loop visit them.
 */
#pragma once

#include <cstddef>

#include "host/core/Math.h"

/// The cells from `min` up to but not including `max`. A loop over them goes x fastest, then y.
struct CellBounds {
    Cell min{0, 0}, max{0, 0};

    Vec2i size() const { return max - min; }
    int width() const { return max.x - min.x; }
    int height() const { return max.y - min.y; }
    Vec2 center() const { return Vec2(min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    bool Contains(Cell c) const { return c.x >= min.x && c.x < max.x && c.y >= min.y && c.y < max.y; }

    CellBounds Union(const CellBounds& other) const {
        // An empty operand is passed over, so that its corners do not stretch the result.
        if (isEmpty() || other.isEmpty()) return other.isEmpty() ? *this : other;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }

    bool operator==(const CellBounds&) const = default;

    struct Iterator {
        using value_type = Cell;
        using difference_type = std::ptrdiff_t;

        Cell cell{0, 0};
        int left = 0, right = 0;

        Cell operator*() const { return cell; }
        // With min (0, 0) and max (2, 2), (1, 0) is followed by (0, 1), and (1, 1) by (0, 2),
        // which is the cell of end().
        Iterator& operator++() {
            if (++cell.x == right) cell = {left, cell.y + 1};
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return cell == other.cell; }
    };

    // Empty bounds have to begin at their end: with no width, x would step past the right edge
    // without meeting it, and the loop would not stop there.
    Iterator begin() const { return isEmpty() ? end() : Iterator{min, min.x, max.x}; }
    Iterator end() const { return {{min.x, max.y}, min.x, max.x}; }
};
