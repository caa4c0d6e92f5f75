#pragma once

#include <span>
#include <vector>

#include "foundation/helpers/BoundingBox.h"
#include "host/core/Math.h"

namespace BoundsUtils {

/// The point moved onto the nearest of the box's four upright sides. `direction` gets that side's outward
/// one.
glm::vec3 GetClosestXZPointOnBounds(const BoundingBox& bounds, glm::vec3 point,
                                    glm::vec3* direction = nullptr);

} // namespace BoundsUtils

namespace RectUtils {

/// Widens the rectangle to take in the point.
void Encapsulate(Rect& rect, Vec2 point);

} // namespace RectUtils

/// Polygons. Each throws `Exception` for fewer than three vertices.
namespace ShapeUtils {

bool IsClockwise(std::span<const Vec2> vertices);

/// The outward unit normal of the edge that starts at each vertex; zero for an edge without length.
std::vector<Vec2> GetNormals(std::span<const Vec2> vertices);

/// The same in the plane of x and z.
std::vector<glm::vec3> GetNormals(std::span<const glm::vec3> vertices);

} // namespace ShapeUtils
