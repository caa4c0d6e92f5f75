#pragma once

#include "host/core/Bytes.h"
#include "host/core/DataNode.h"

/// A sprite's fields from the `data-` attributes of the root element: `data-pixels-per-unit` is the field
/// `pixelsPerUnit`, and values with spaces between them are a list. Throws `ContentException`.
DataNode ReadSpriteFields(BytesView svg, const std::string& file);

/// The picture as a PNG of its own width and height. Throws `ContentException`.
Bytes Rasterise(BytesView svg, const std::string& file);
