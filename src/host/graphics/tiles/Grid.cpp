/*
 * Registers the cell size as a field and refuses one that is not above 0 on both axes.
 */
#include "host/graphics/tiles/Grid.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"

void Grid::Describe(TypeBuilder<Grid>& type) {
    type.Field("cellSize", &Grid::cellSize);
}

void Grid::Check() const {
    if (cellSize.x <= 0 || cellSize.y <= 0) throw ContentException("cellSize must be above 0");
}
