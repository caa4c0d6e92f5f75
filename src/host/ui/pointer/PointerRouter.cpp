/*
 * Polls the mouse and the touches once a frame and turns them into calls on the handlers of scene
 * objects. Update first ends the pointers that have gone out of use, then Locate refreshes
 * position and hit, and Route chooses between press, drag, release and cancel. Press fixes who
 * receives the rest of the gesture, so later steps go to those objects and not to whatever lies
 * under the pointer by then.
 */
#include "host/ui/pointer/PointerRouter.h"

#include "host/core/Log.h"
#include "host/graphics/Screen.h"
#include "host/platform/Input.h"
#include "host/scene/ComponentCast.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvases.h"

namespace {

/// How far a press must move to become a drag, as a fraction of the screen's width.
constexpr float DragThreshold = 0.02f;

/// A mouse that only hovers is not, and so costs no search for hits.
bool IsInUse(int pointerId) {
    const Input& input = Input::Get();
    if (pointerId == PointerEvent::Mouse)
        return input.IsMouseHeld(0) || input.WasMouseReleased(0) || input.scroll() != Vec2(0);
    return std::ranges::find(input.touches(), pointerId, &Touch::fingerId) != input.touches().end();
}

template <class Handler>
Handler* AsHandler(Component* component) {
    // Disabled and inactive components count as having no handler, so FindHandler climbs past them
    // to a parent.
    return component && component->isActiveAndEnabled() ? ComponentCast<Handler>(*component) : nullptr;
}

template <class Handler>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& hit) {
    for (SceneObject* object = hit.get(); object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (AsHandler<Handler>(component.get())) return object;
        }
    }
    return {};
}

template <class Handler, class Parameter, class Argument>
void Deliver(const Ref<SceneObject>& object, void (Handler::*step)(Parameter), const Argument& argument) {
    if (!object) return;
    // Each component is checked again right before its own call, since an earlier handler in this
    // loop may have destroyed or disabled it.
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        Component* const receiver = component.get();
        Handler* const handler = AsHandler<Handler>(receiver);
        if (!handler) continue;
        try {
            (handler->*step)(argument);
        } catch (...) {
            Log::Failure(receiver->DescribeForLog(), std::current_exception());
        }
    }
}

} // namespace

bool PointerRouter::IsOverUI(int pointerId) const {
    const auto pointer = std::ranges::find(pointers_, pointerId, &Pointer::id);
    if (pointer != pointers_.end()) return pointer->isOverUI;
    // A mouse that only hovers has no entry in pointers_, so its hit is searched for here. An
    // unknown finger gives false.
    return pointerId == PointerEvent::Mouse && Canvases::Get().FindTopHit(Input::Get().mousePosition());
}

Ref<SceneObject> PointerRouter::FindClickHandler(Ref<SceneObject> hit) {
    return FindHandler<IClickHandler>(hit);
}

void PointerRouter::DeliverClick(Ref<SceneObject> object, const PointerEvent& event) {
    Deliver(object, &IClickHandler::OnPointerClick, event);
}

void PointerRouter::Update() {
    const Input& input = Input::Get();
    for (Pointer& pointer : pointers_) {
        // Cancel comes before the erase below, so that a finger which vanishes in the middle of a
        // press still brings its handlers the release and the end of the drag.
        if (!IsInUse(pointer.id())) Cancel(pointer);
    }
    std::erase_if(pointers_, [](const Pointer& pointer) { return !IsInUse(pointer.id()); });

    if (IsInUse(PointerEvent::Mouse)) {
        Pointer& mouse = Locate(PointerEvent::Mouse, input.mousePosition());
        Route(mouse, input.WasMousePressed(0), input.IsMouseHeld(0), input.WasMouseReleased(0));
        if (input.scroll() != Vec2(0))
            Deliver(FindHandler<IWheelHandler>(mouse.event.hit), &IWheelHandler::OnWheel, input.scroll());
    }
    for (const Touch& touch : input.touches()) {
        // Phases declared before Ended count as held, so this depends on the order of TouchPhase.
        // One declared after it is neither held nor released, and leads to Cancel.
        Route(Locate(touch.fingerId, touch.position), touch.phase == TouchPhase::Began,
              touch.phase < TouchPhase::Ended, touch.phase == TouchPhase::Ended);
    }
}

PointerRouter::Pointer& PointerRouter::Locate(int pointerId, Vec2 position) {
    const auto known = std::ranges::find(pointers_, pointerId, &Pointer::id);
    // Adding a pointer can move the others in the vector, so a returned reference holds only until
    // the next call.
    Pointer& pointer = known != pointers_.end() ? *known : pointers_.emplace_back();
    pointer.event.pointerId = pointerId;
    pointer.event.position = position;
    pointer.event.hit = Canvases::Get().FindTopHit(position);
    // Kept apart from the hit, which becomes empty if a handler destroys that object.
    pointer.isOverUI = static_cast<bool>(pointer.event.hit);
    return pointer;
}

void PointerRouter::Route(Pointer& pointer, bool wasPressed, bool isHeld, bool wasReleased) {
    if (wasPressed) {
        Cancel(pointer);
        Press(pointer);
    } else if (pointer.isDown && (isHeld || wasReleased)) {
        Drag(pointer);
        if (wasReleased) Release(pointer);
    } else {
        Cancel(pointer);
    }
}

void PointerRouter::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    pointer.isDown = true;
    // All three receivers are found before any is called, because OnPointerPress may change the
    // objects that the search walks through.
    pointer.pressed = FindHandler<IPressHandler>(event.hit);
    pointer.clicked = FindHandler<IClickHandler>(event.hit);
    pointer.dragged = FindHandler<IDragHandler>(event.hit);
    Deliver(pointer.pressed, &IPressHandler::OnPointerPress, event);
    Deliver(pointer.dragged, &IDragHandler::OnGrab, event);
}

void PointerRouter::Drag(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    if (!pointer.dragged) return;
    if (!pointer.isDragging) {
        // On a screen 1000 pixels wide, a press becomes a drag once it is 20 pixels from where it
        // began.
        if (glm::distance(event.position, event.pressPosition) < DragThreshold * Screen::width()) return;
        pointer.isDragging = true;
        pointer.clicked = nullptr;
        // An object that handles both keeps its press until the pointer lets go. Any other is
        // released now, and the exchange empties `pressed` so that Cancel does not release it a
        // second time.
        if (pointer.pressed != pointer.dragged)
            Deliver(std::exchange(pointer.pressed, nullptr), &IPressHandler::OnPointerRelease, event);
        Deliver(pointer.dragged, &IDragHandler::OnDragStart, event);
    }
    Deliver(pointer.dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer) {
    // Decided before Cancel, whose handlers may alter the scene. The first test is needed because
    // two empty references would compare equal and pass for a click.
    const bool isClick = pointer.clicked && pointer.clicked == FindClickHandler(pointer.event.hit);
    Cancel(pointer);
    if (isClick) DeliverClick(pointer.clicked, pointer.event);
}

void PointerRouter::Cancel(Pointer& pointer) {
    // Clearing the flag before any handler runs makes a second Cancel of the same press do
    // nothing.
    if (!std::exchange(pointer.isDown, false)) return;
    Deliver(pointer.pressed, &IPressHandler::OnPointerRelease, pointer.event);
    if (std::exchange(pointer.isDragging, false))
        Deliver(pointer.dragged, &IDragHandler::OnDragEnd, pointer.event);
}
