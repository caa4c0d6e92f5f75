#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class CompleteDecorationTaskDebugEntry;
class DecorationAreaController;
class LoadLevelDebugEntry;
class SpawnPieceDebugEntry;
class Toggle;
class ViewDecorationTaskAnimationDebugEntry;

// A tab makes one entry for each thing it lists, from an entry in the template that it then hides. The
// copies are made as the tab starts, so a tab that is never opened lists nothing.

/// An entry for every level of the game, in the database's order.
class LevelSelectMenuTab final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<LevelSelectMenuTab>& type);

    void AssignServices(IServiceLocator& serviceLocator) override { serviceLocator_ = &serviceLocator; }

private:
    void OnStart() override;

    Ref<LoadLevelDebugEntry> buttonTemplate_;
    Ref<IServiceLocator> serviceLocator_;
};

/// An entry for every piece of the game, in the database's order.
class PieceSelectMenuTab final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<PieceSelectMenuTab>& type);

    void AssignServices(IServiceLocator& serviceLocator) override { serviceLocator_ = &serviceLocator; }

private:
    void OnStart() override;

    Ref<SpawnPieceDebugEntry> buttonTemplate_;
    Ref<IServiceLocator> serviceLocator_;
};

/// The tasks of the area on show: one to complete each that is still to do, and one to replay each that is
/// done. Its tab button works only where there is an area controller, on the home screen.
class MetaGameDebugMenuTab final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<MetaGameDebugMenuTab>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnStart() override;

    Ref<CompleteDecorationTaskDebugEntry> buttonTemplate_;
    Ref<ViewDecorationTaskAnimationDebugEntry> viewDecorationTaskAnimationTemplate_;
    Ref<Toggle> tabButton_;
    Ref<IServiceLocator> serviceLocator_;
    Ref<DecorationAreaController> areaController_;
};
