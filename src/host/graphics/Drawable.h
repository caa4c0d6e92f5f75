#pragma once

#include <compare>
#include <cstdint>

#include "host/core/Math.h"
#include "host/scene/Component.h"

class Camera;
class DrawList;

/// A place in one camera's picture, or among the overlays. The greater is in front.
struct SortKey {
    int layer = 0;
    int order = 0;
    float nearness = 0;

    /// Of two that are otherwise equal, the one enabled later is in front; so a child covers its parent.
    std::uint64_t turn = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// Anything with a place in the sort: a renderer in the world, or a canvas. A class that overrides
/// `OnEnable`, `OnDisable` or `OnFieldsChanged` calls this one's too.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    int sortingLayer() const { return sortingLayer_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingLayer(int layer);
    void SetSortingOrder(int order);
    SortKey sortKey() const { return {sortingLayer_, sortingOrder_, -planeDistance(), turn_}; }

    /// Breaks a tie of sorting orders: the more distant is behind.
    virtual float planeDistance() const { return 0; }

    /// Whether this is in that camera's picture or, given null, among the overlays that follow every camera.
    /// By default it is shown by each camera that sees its object's layer.
    virtual bool IsShownBy(const Camera* camera) const;

    /// For an overlay the world is the screen, and the map is the identity.
    virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

    /// Whether what the last `Draw` added would come out the same until `MarkChanged` is called, so that the
    /// stage may show it again without asking. Such a class calls `MarkChanged` on every change to what it
    /// draws; its moves, a new layer, its fields written by content and its sorting come to this one.
    virtual bool KeepsDrawing() const { return false; }

    /// The next frame draws this afresh.
    void MarkChanged();

    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlaceChanged() override { MarkChanged(); }

private:
    friend class Stage;

    void RefreshPlace();

    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t turn_ = 0;

    /// The index in the stage's list; -1 while not in it.
    int place_ = -1;
};
