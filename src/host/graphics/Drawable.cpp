/*
 * Keeps the stage informed about a component: enabling adds it, disabling removes it, and changes
 * in between ask for a redraw or a new place in the order. Nothing is reported while `place_` is
 * negative, so the setters also work on a disabled one.
 */
#include "host/graphics/Drawable.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Stage.h"
#include "host/scene/SceneObject.h"

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::sortingLayer_)
        .Field("sortingOrder", &Drawable::sortingOrder_)
        .Operation("SetSortingOrder", &Drawable::SetSortingOrder);
}

void Drawable::SetSortingLayer(int layer) {
    sortingLayer_ = layer;
    RefreshPlace();
}

void Drawable::SetSortingOrder(int order) {
    sortingOrder_ = order;
    RefreshPlace();
}

// Null gives false, so an overlay has to override this.
bool Drawable::IsShownBy(const Camera* camera) const {
    return camera && camera->Sees(object().layer());
}

void Drawable::MarkChanged() {
    if (place_ >= 0) Stage::Get().NoteChanged(static_cast<std::uint32_t>(place_));
}

// Written fields may affect both the picture and the sorting, so both are renewed.
void Drawable::OnFieldsChanged() {
    MarkChanged();
    RefreshPlace();
}

void Drawable::OnEnable() {
    Stage::Get().Add(*this);
}

void Drawable::OnDisable() {
    if (place_ >= 0) Stage::Get().Remove(*this);
}

void Drawable::RefreshPlace() {
    if (place_ >= 0) Stage::Get().Reorder(*this);
}
