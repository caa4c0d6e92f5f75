/*
 * Maps points between world units and screen pixels for a camera, and keeps it registered with the
 * stage while it is enabled. Both maps are built anew at each call from the transform, the screen
 * and `orthographicSize`, so a change to any of them counts at once.
 */
#include "host/graphics/Camera.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Screen.h"
#include "host/graphics/Stage.h"
#include "host/graphics/Texture.h"
#include "host/scene/World.h"

void ReadValue(LayerSet& value, const DataNode& data, ReadContext&) {
    // The default holds every layer, so it is cleared first. `[0, 5]` gives 33, a repeated number
    // changes nothing, and an empty list sees no layer.
    value.bits = 0;
    for (const DataNode& item : data.AsList()) {
        const long long layer = item.AsInteger();
        if (layer < 0 || layer > 31) item.FailExpecting("a layer from 0 to 31");
        value.bits |= 1u << layer;
    }
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("layers", &Camera::layers)
        .Field("order", &Camera::order)
        .Field("isMain", &Camera::isMain);
}

Ref<Camera> Camera::Main() {
    for (Camera* const camera : Stage::Get().cameras()) {
        if (camera->isMain) return camera;
    }
    // While a scene loads, the objects that come before its camera may already ask for it.
    for (const Ref<Camera>& camera : World::Get().FindAll<Camera>()) {
        if (camera->isMain && camera->enabled()) return camera;
    }
    return {};
}

float Camera::pixelsPerUnit() const {
    // A screen 720 pixels high with a size of 5 shows 10 units, at 72 pixels each.
    return static_cast<float>(Screen::height()) / (2 * orthographicSize);
}

Affine Camera::worldToScreen() const {
    Affine map = Affine::From(Screen::rect().center(), -transform().rotation(), Vec2(pixelsPerUnit()));
    // Shifts the map so that the camera's position, once turned and scaled, lands on the screen's
    // centre.
    map.origin -= map.TransformVector(transform().position());
    return map;
}

Affine Camera::screenToWorld() const {
    Affine map = Affine::From(transform().position(), transform().rotation(), Vec2(1 / pixelsPerUnit()));
    // The reverse of worldToScreen: the screen's centre lands on the camera's position.
    map.origin -= map.TransformVector(Screen::rect().center());
    return map;
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    return point / Vec2(Screen::size());
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
    return point * Vec2(Screen::size());
}

std::shared_ptr<Texture> Camera::RenderToTexture() const {
    return Texture::FromRecording(Stage::Get().Record(*this));
}

void Camera::Check() const {
    // The size is a divisor in pixelsPerUnit, and a negative one would mirror the picture.
    if (orthographicSize <= 0) throw ContentException("orthographicSize must be above 0");
}

void Camera::OnEnable() {
    Stage::Get().Add(*this);
}

void Camera::OnDisable() {
    Stage::Get().Remove(*this);
}
