#pragma once

#include <glm/vec3.hpp>

/// An axis-aligned box. y is the height, so x and z span the horizontal plane.
struct BoundingBox {
    glm::vec3 min{}, max{};
};
