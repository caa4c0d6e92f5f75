#include "host/graphics/tiles/TileCells.h"

#include <fmt/format.h>

#include "host/core/DataNode.h"

namespace {

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find('\n')));
        text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
    }
    return lines;
}

[[noreturn]] void FailInRow(DataNode rows, int row, std::string_view message) {
    // A block of text starts on the line after its key.
    if (rows.text.ends_with('\n')) rows.line += 1 + row;
    rows.Fail(message);
}

std::string CharactersOf(const TileLegend* legend) {
    std::string characters(1, TileLegend::Empty);
    if (!legend) return characters + " (the tile map has no legend)";
    for (const auto& [key, tile] : legend->tiles) characters += " " + key;
    return characters;
}

} // namespace

void TileCells::Fill(const CellBounds& block, Ref<Tile> tile) {
    if (tile) SetBounds(bounds_.Union(block));
    for (const Cell cell : block) {
        if (bounds_.Contains(cell)) tiles_[IndexOf(cell)] = tile;
    }
}

void TileCells::Compress() {
    CellBounds used;
    for (const Cell cell : bounds_) {
        if (Get(cell)) used = used.Union({cell, cell + 1});
    }
    SetBounds(used);
}

void TileCells::ResolveRows(const TileLegend* legend, Cell origin) {
    const std::shared_ptr<const DataNode> data = std::move(unresolvedRows_);
    if (!data) return;
    const std::vector<std::string_view> rows = LinesOf(data->AsText());
    const Vec2i size(rows.empty() ? 0 : rows.front().size(), rows.size());
    SetBounds({origin, origin + size});

    for (int row = 0; row < size.y; ++row) {
        if (std::ssize(rows[row]) != size.x) {
            FailInRow(*data, row,
                      fmt::format("expected a row of {} characters like the first, found {}", size.x,
                                  rows[row].size()));
        }
        for (int x = 0; x < size.x; ++x) {
            const std::string key(1, rows[row][x]);
            if (key[0] == TileLegend::Empty) continue;
            if (!legend || !legend->tiles.contains(key))
                FailInRow(*data, row,
                          fmt::format("expected one of {}, found \"{}\"", CharactersOf(legend), key));
            tiles_[IndexOf(origin + Cell(x, size.y - 1 - row))] = legend->tiles.at(key);
        }
    }
}

void TileCells::SetBounds(const CellBounds& bounds) {
    if (bounds == bounds_) return;
    std::vector<Ref<Tile>> tiles;
    tiles.reserve(static_cast<std::size_t>(bounds.width()) * bounds.height());
    for (const Cell cell : bounds) tiles.push_back(Get(cell));
    tiles_ = std::move(tiles);
    bounds_ = bounds;
}

void ReadValue(TileCells& value, const DataNode& data, ReadContext&) {
    value = {};
    if (!data.isNull()) value.unresolvedRows_ = std::make_shared<const DataNode>(data);
}
