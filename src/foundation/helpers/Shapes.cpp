/*
 * Moves points onto box sides, grows rectangles, and finds the winding and normals of polygons.
 * The normals depend on the winding, which tells which side of an edge is outside. The 3D overload
 * drops the height, uses the 2D one, and puts the result back with a height of 0.
 */
#include "foundation/helpers/Shapes.h"

#include "foundation/helpers/IListExtension.h"
#include "host/core/Exceptions.h"

glm::vec3 BoundsUtils::GetClosestXZPointOnBounds(const BoundingBox& bounds, glm::vec3 point,
                                                 glm::vec3* direction) {
    struct Side {
        int axis;
        float position;
        glm::vec3 outward;
    };
    // The axis indexes the point directly: 0 is x, 2 is z. On a tie the earlier side wins.
    const Side sides[] = {{0, bounds.min.x, {-1, 0, 0}},
                          {0, bounds.max.x, {1, 0, 0}},
                          {2, bounds.min.z, {0, 0, -1}},
                          {2, bounds.max.z, {0, 0, 1}}};
    // Measures along one axis, and only that coordinate moves. In a box from 0 to 10, the point
    // (2, 5, 9) is 1 from the far z side and becomes (2, 5, 10).
    const Side nearest = IListExtension::FindMin(
        sides, [&](const Side& side) { return std::abs(point[side.axis] - side.position); });
    if (direction) *direction = nearest.outward;
    point[nearest.axis] = nearest.position;
    return point;
}

void RectUtils::Encapsulate(Rect& rect, Vec2 point) {
    for (int axis = 0; axis < 2; ++axis) {
        // One test excludes the other as long as `min` is not above `max`.
        if (point[axis] < rect.min[axis]) {
            rect.min[axis] = point[axis];
        } else if (point[axis] > rect.max[axis]) {
            rect.max[axis] = point[axis];
        }
    }
}

bool ShapeUtils::IsClockwise(std::span<const Vec2> vertices) {
    if (vertices.size() < 3)
        throw Exception("To determine if a shape is clockwise, the algorithm needs at least 3 vertices.");
    float sum = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 next = vertices[(i + 1) % vertices.size()];
        // Adds twice the signed area under each edge. With y up, the square (0,0), (0,1), (1,1),
        // (1,0) sums to 2, so it is clockwise.
        sum += (next.x - vertices[i].x) * (vertices[i].y + next.y);
    }
    return sum > 0;
}

std::vector<Vec2> ShapeUtils::GetNormals(std::span<const Vec2> vertices) {
    // Also rejects too few vertices before any edge is read.
    const bool isClockwise = IsClockwise(vertices);
    std::vector<Vec2> normals;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec2 edge = vertices[(i + 1) % vertices.size()] - vertices[i];
        // Repeated vertices give a zero edge, which must not be divided by its length.
        if (const float length = glm::length(edge); length > 0) edge /= length;
        // Clockwise, an edge going up has the inside on its right, so (0, 1) turns left into (-1,
        // 0).
        normals.push_back(isClockwise ? Vec2(-edge.y, edge.x) : Vec2(edge.y, -edge.x));
    }
    return normals;
}

std::vector<glm::vec3> ShapeUtils::GetNormals(std::span<const glm::vec3> vertices) {
    std::vector<Vec2> flat;
    for (const glm::vec3& vertex : vertices) flat.emplace_back(vertex.x, vertex.z);
    std::vector<glm::vec3> normals;
    for (const Vec2 normal : GetNormals(flat)) normals.emplace_back(normal.x, 0, normal.y);
    return normals;
}
