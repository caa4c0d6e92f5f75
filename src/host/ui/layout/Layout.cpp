#include "host/ui/layout/Layout.h"

#include "host/core/Log.h"
#include "host/scene/ComponentCast.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvases.h"
#include "host/ui/layout/FitToContent.h"
#include "host/ui/layout/LayoutElement.h"
#include "host/ui/layout/LayoutGroup.h"

namespace {

/// One layout may resize another, which then needs a pass of its own. Two that fight go on next frame.
constexpr int MostPasses = 8;

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* const found = object.GetComponent<T>().get();
    return found && found->enabled() ? found : nullptr;
}

const ILayoutElement* AsElement(const Component& component) {
    return component.enabled() ? ComponentCast<ILayoutElement>(component) : nullptr;
}

/// The top of the unbroken chain of groups above the object.
SceneObject& RootOf(SceneObject& object) {
    SceneObject* const parent = object.parent();
    return parent && FindEnabled<LayoutGroup>(*parent) ? RootOf(*parent) : object;
}

void Arrange(const SceneObject& object, Axis axis) {
    if (FitToContent* const fitter = FindEnabled<FitToContent>(object)) fitter->Arrange(axis);
    LayoutGroup* const group = FindEnabled<LayoutGroup>(object);
    if (!group) return;
    group->Arrange(axis);
    for (const SceneObject* const child : object.children()) {
        if (child->activeSelf()) Arrange(*child, axis);
    }
}

void Arrange(const SceneObject& root) {
    Arrange(root, AxisX);
    Arrange(root, AxisY);
}

} // namespace

void Layout::Invalidate(SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    const SceneObject& root = RootOf(object);
    LayoutController* controller = FindEnabled<LayoutGroup>(root);
    if (!controller) controller = FindEnabled<FitToContent>(root);
    if (controller && !std::exchange(controller->isQueued_, true)) Get().queue_.emplace_back(controller);
}

void Layout::Update() {
    Canvases::Get().FitRoots();
    Layout& layout = Get();
    for (int pass = 0; pass < MostPasses && !layout.queue_.empty(); ++pass) layout.RebuildQueued();
}

void Layout::Rebuild(SceneObject& object) {
    Arrange(RootOf(object));
    object.Visit(Inactive::Skip, [&](SceneObject& below) {
        if (&below != &object && &RootOf(below) == &below) Arrange(below);
    });
}

std::optional<float> Layout::PreferredSize(const SceneObject& object, Axis axis) {
    if (const LayoutElement* const asked = FindEnabled<LayoutElement>(object)) {
        if (const std::optional<float> size = asked->PreferredSize(axis)) return size;
    }
    std::optional<float> largest;
    // By index: an element that has never been active adds its rectangle when it is asked.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (const ILayoutElement* const element = AsElement(*object.components()[i]))
            largest = std::max(largest, element->PreferredSize(axis));
    }
    return largest;
}

bool Layout::IsIgnored(const SceneObject& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        const ILayoutElement* const element = AsElement(*component);
        return element && element->ignoreLayout();
    });
}

void Layout::RebuildQueued() {
    rebuilding_.swap(queue_);
    for (const Ref<LayoutController>& controller : rebuilding_) {
        if (!controller) continue;
        // It counts as queued until it is done, so that the sizes it sets do not queue it again.
        if (controller->isActiveAndEnabled()) Log::Guarded("Layout", [&] { Arrange(controller->object()); });
        controller->isQueued_ = false;
    }
    rebuilding_.clear();
}
