#pragma once

#include <string>
#include <string_view>

#include "gameplay/board/GameCamera.h"
#include "gameplay/board/Level.h"
#include "gameplay/board/LevelDescription.h"
#include "gameplay/pieces/Piece.h"
#include "gameplay/pieces/PieceDescription.h"
#include "gameplay/pieces/PieceSpawnPoint.h"
#include "support/PackedContentTest.h"

/// A board, a camera and pieces, as the gameplay scene has them but without a game manager: what a drag does
/// is seen in the pieces' own events. The templates are packed, as levels and pieces load theirs through the
/// asset library; the descriptions are written inline, so that a test can add its own. The blocks are walls
/// (#), glass (o), crates (C), jam (j), which glass may cover, and jelly (J), a pickup. The pieces are glass:
/// Single, Domino (oo), Bar (ooo) and Corner (o. over oo).
class BoardTest : public PackedContentTest {
protected:
    BoardTest();

    /// A level with one crate to collect, drawn top row first.
    void AddLevel(const std::string& name, std::string_view boardRows, std::string_view more = "");
    LevelDescription& LevelNamed(const std::string& name) { return *content.Load<LevelDescription>(name); }

    /// The level in the scene, framed by the camera as a level start frames it.
    Ref<Level> StartLevel(std::string_view boardRows);

    PieceDescription& PieceNamed(const std::string& name);

    /// A piece on a new spawn point at that place in the world, at half size as a deal leaves it.
    Ref<Piece> Deal(const std::string& name, Vec2 spawnPoint = {4.5f, -2});

    Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreenPosition(world); }
    Vec2 ScreenOfCell(Cell cell) const { return ScreenOf(level->tilemap->CellCenterToWorld(cell)); }

    Ref<::Tile> TileNamed(const std::string& name) { return content.Load<::Tile>("Tiles/" + name); }

    Ref<GameCamera> camera;
    Ref<Level> level;

private:
    int pieceCount_ = 0;
    int levelCount_ = 0;
};
