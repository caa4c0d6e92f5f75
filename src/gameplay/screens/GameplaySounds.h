#pragma once

#include "host/scene/Component.h"

class AudioPlayer;
class GameManager;
class Piece;

/// The sounds of the board's own actions: a piece picked up, set down or sent back, a deal, the lines that
/// clear, a hint. Blocks, boosters and overlays carry their own. Each field is a player with its clip; a
/// missing one stays silent.
class GameplaySounds final : public Component {
public:
    static void Describe(TypeBuilder<GameplaySounds>& type);

    Ref<GameManager> gameManager;
    Ref<AudioPlayer> pickUp;
    Ref<AudioPlayer> drop;
    Ref<AudioPlayer> wrongDrop;
    Ref<AudioPlayer> deal;
    Ref<AudioPlayer> lineClear;
    Ref<AudioPlayer> hint;

private:
    void OnStart() override;
    void OnPieceCreated(Piece& piece);

    /// A deal makes three pieces in one frame, and is heard once.
    int dealFrame_ = -1;
};
