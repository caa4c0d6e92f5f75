#pragma once

#include <map>
#include <string>

#include "host/graphics/Sprite.h"

/// What a tile map's cell can hold. Its sprite is drawn at its own size, with its pivot on the cell's centre.
class Tile : public Asset {
public:
    static void Describe(TypeBuilder<Tile>& type);

    Ref<Sprite> sprite;
    Color color;
};

/// The characters in which content draws tile maps. A dot, which is always an empty cell, is not listed.
class TileLegend : public Asset {
public:
    static constexpr char Empty = '.';

    static void Describe(TypeBuilder<TileLegend>& type);

    std::map<std::string, Ref<Tile>> tiles;

    void Check() const override;
};
