/*
 * Sizes the camera to the level's width, places it, and scales the drag offset along with the
 * view.
 */
#include "gameplay/board/GameCamera.h"

#include <algorithm>

#include "foundation/objects/InputUtils.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Screen.h"
#include "host/scene/SceneObject.h"

void GameCamera::Describe(TypeBuilder<GameCamera>& type) {
    type.Field("margin", &GameCamera::margin)
        .Field("inputOffsetScale", &GameCamera::inputOffsetScale)
        .Field("minAspect", &GameCamera::minAspect);
}

void GameCamera::SetSize(int levelWidth) {
    // The level and a margin on either side fill the screen's width.
    const float aspect = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    const float width = 2 * margin + static_cast<float>(levelWidth);
    // The orthographic size is half the view's height. For a level 10 wide, a margin of 1 and an
    // aspect of 2, this gives 12 * 0.25 * 4 = 12: a view 24 high and 12 wide.
    camera_->orthographicSize = width * 0.25f * (std::max(aspect, minAspect) * 2);
    inputOffset_ = inputOffsetScale * camera_->orthographicSize;
}

void GameCamera::SetPosition(Vec2 offset) {
    transform().SetPosition({offset.x, transform().position().y + offset.y});
}

Vec2 GameCamera::GetScreenInputPos() const {
    return InputUtils::GetPrimaryPointerPosition();
}

void GameCamera::OnCreate() {
    camera_ = object().GetComponent<Camera>();
}
