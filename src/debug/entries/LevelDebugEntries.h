#pragma once

#include "debug/entries/DebugEntry.h"

class CompleteLevelValidationCommand;
class IGameActionQueue;
class Label;
class LevelDescription;
class LocalizeTextBase;
class PieceDescription;

/// Wins the level that is being played, and closes the menu.
class CompleteLevelDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<CompleteLevelDebugEntry>& type);

    void OnPress();
};

/// Loses the level that is being played, and closes the menu.
class FailLevelDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<FailLevelDebugEntry>& type);

    void OnPress();
};

/// Plays one level, without taking a life. The level-select tab makes one for each level.
class LoadLevelDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<LoadLevelDebugEntry>& type);

    /// The menu stays, until the scene change takes it.
    void OnPress();

    const Ref<LevelDescription>& levelDescription() const { return levelDescription_; }
    void SetLevelDescription(Ref<LevelDescription> levelDescription) { levelDescription_ = levelDescription; }
    const Ref<LocalizeTextBase>& label() const { return label_; }

private:
    Ref<LocalizeTextBase> label_;
    Ref<LevelDescription> levelDescription_;
};

/// Marks every level of the game complete, with its rewards, and goes back to the home screen.
class CompleteAllLevelsDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<CompleteAllLevelsDebugEntry>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnPress();

private:
    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<CompleteLevelValidationCommand> completeLevelCommand_;
    Ref<IGameActionQueue> gameActionQueue_;
};

/// Shows one piece, and puts it on the first place of the palette. The piece-select tab makes one for each
/// piece.
class SpawnPieceDebugEntry final : public DebugEntry {
public:
    static void Describe(TypeBuilder<SpawnPieceDebugEntry>& type);

    /// Drawn over the menu's own canvas.
    static constexpr int PieceSortingOrder = 501;

    /// The first piece on the palette makes way for one of these, and the menu closes.
    void OnPress();

    const Ref<PieceDescription>& pieceDescription() const { return pieceDescription_; }
    void SetPieceDescription(Ref<PieceDescription> pieceDescription) { pieceDescription_ = pieceDescription; }

private:
    /// Labels the entry and shows its piece. It cannot wait for the start, which an entry that is unavailable
    /// never reaches; the tab gives the clone its piece before activating it.
    void OnCreate() override;

    Ref<PieceDescription> pieceDescription_;
    Ref<SceneObject> pieceContainer_;
    Ref<Label> label_;
};
