#pragma once

#include <utility>
#include <vector>

#include "shell/views/View.h"

class BoosterItemDescription;
class Drawable;
class GameManager;
class LocalizeTextBase;
class RectTransform;
class UITagManager;

/// Says how to use the armed board booster, and lifts the board above its dimming so that the player can tap
/// a cell. The palette cannot be touched meanwhile.
class BoosterInstructionOverlay final : public View {
public:
    static void Describe(TypeBuilder<BoosterInstructionOverlay>& type);

    /// How far the board's renderers are lifted.
    static constexpr int SortOrderDelta = 102;

    Ref<const BoosterItemDescription> booster;
    Ref<GameManager> gameManager;

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Shows the current `booster`.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Raise(SceneObject& object);
    void PlaceSpotlight();

    /// Circles the booster's button.
    Ref<RectTransform> spotlight_;
    Ref<LocalizeTextBase> nameLabel_;
    Ref<LocalizeTextBase> instructionsLabel_;

    Ref<UITagManager> uiTagManager_;

    /// Each lifted renderer, with the order it had.
    std::vector<std::pair<Ref<Drawable>, int>> rendererToDepth_;
};
