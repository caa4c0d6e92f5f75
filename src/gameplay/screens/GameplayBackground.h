#pragma once

#include <memory>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"

class Camera;
class DecorationAreaItem;
class DecorationAreaView;
class Texture;
class TextureImage;

/// The harbour behind the board: a still of the player's current area, taken once as the scene starts. The
/// area itself is built only for the picture, and destroyed as soon as it is taken.
class GameplayBackground final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<GameplayBackground>& type);

    /// The area view used for the picture draws on this layer, which only `backgroundCamera` sees.
    static constexpr int SnapshotLayer = 10;

    /// Raised once. A player with no area gets the plain backdrop at once, during `AssignServices`, so ask
    /// `isReady` before waiting for this.
    Event<> Ready;

    bool isReady() const { return isReady_; }
    const std::shared_ptr<DecorationAreaItem>& areaItem() const { return areaItem_; }

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnAreaReady();
    void TakeSnapshot();
    void MarkReady();

    Ref<TextureImage> backgroundImage_;
    Ref<Camera> backgroundCamera_;

    Ref<IServiceLocator> serviceLocator_;
    std::shared_ptr<DecorationAreaItem> areaItem_;
    Ref<DecorationAreaView> areaView_;
    std::shared_ptr<Texture> backgroundTexture_;
    bool isReady_ = false;
};
