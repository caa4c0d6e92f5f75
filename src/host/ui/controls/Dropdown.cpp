/*
 * Lets the user choose one of several texts from a list that exists only while it is open. `Open`
 * builds a popup with its own canvas, puts a shield in it and then a clone of the list, and fills
 * that with one toggle per option. A toggle or the shield leads back to `Close`, which destroys
 * the whole popup. Changes of the value pass through `SetValueSilently`, which keeps the index in
 * range and the caption in step.
 */
#include "host/ui/controls/Dropdown.h"

#include <limits>

#include "host/core/Exceptions.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/Label.h"
#include "host/ui/controls/Toggle.h"
#include "host/ui/layout/Layout.h"

namespace {

/// Lies unseen behind an open list, and keeps the pointer from whatever is under or around the drop-down.
class Shield final : public Graphic,
                     public IPressHandler,
                     public IClickHandler,
                     public IDragHandler,
                     public IWheelHandler {
public:
    void Draw(DrawList&, const Affine&, Color) override {}
    void OnPointerPress(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent&) override { Dismissed.Raise(); }
    void OnDrag(const PointerEvent&) override {}
    // A drag that began on the shield dismisses the list as well, when it ends.
    void OnDragEnd(const PointerEvent&) override { Dismissed.Raise(); }
    void OnWheel(Vec2) override {}

    Event<> Dismissed;
};

/// The object that holds the shield and the list: as large as the drop-down, and no part of its layout.
class Popup final : public UIComponent, public ILayoutElement {
public:
    bool ignoreLayout() const override { return true; }
};

Ref<SceneObject> CreatePopup(SceneObject& parent) {
    const Ref<SceneObject> popup = SceneObject::Create("Popup", &parent);
    popup->SetLayer(parent.layer());
    popup->AddComponent<Popup>();
    const Ref<Canvas> canvas = popup->AddComponent<Canvas>();
    // Overriding the sorting also keeps the popup out of the surrounding canvas's list, and so out
    // of reach of masks around the drop-down.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(std::numeric_limits<int>::max());
    return popup;
}

Ref<Shield> AddShield(SceneObject& popup) {
    constexpr float BeyondAnyScreen = 100'000;
    const Ref<SceneObject> shield = SceneObject::Create("Shield", &popup);
    RectTransform::Ensure(*shield).SetSize(Vec2(BeyondAnyScreen));
    return shield->AddComponent<Shield>();
}

/// A list that is too large keeps its top left in sight.
void KeepOnScreen(SceneObject& list) {
    const Rect screen = Canvas::RootOf(list)->rectTransform().worldBounds();
    const Rect bounds = RectTransform::Ensure(list).worldBounds();
    // The shifts that would align the lower and the upper edges with the screen's.
    const Vec2 least = screen.min - bounds.min, most = screen.max - bounds.max;
    // For a screen from 0 to 800 and a list from 750 to 850, `most.x` is -50, so the list moves 50
    // to the left. When it doesn't fit, the outer call wins: the left edge in x, and in y the top,
    // which is the maximum.
    const Vec2 shift(std::max(std::min(0.0f, most.x), least.x), std::min(std::max(0.0f, least.y), most.y));
    list.transform().SetPosition(list.transform().position() + shift);
}

} // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("caption", &Dropdown::caption_)
        .Field("list", &Dropdown::list_)
        .Field("options", &Dropdown::options_)
        .Field("value", &Dropdown::value_)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::Check() const {
    const Ref<Toggle> option = list_ ? list_->GetComponentInChildren<Toggle>() : nullptr;
    // The toggle may not sit on the list itself, because `AddOptionsTo` destroys the pattern after
    // copying it.
    if (!option || &option->object() == list_.get() || !option->object().GetComponentInChildren<Label>())
        throw ArgumentException("a Dropdown needs a list with a Toggle below it, and a Label in that");
    if (list_->activeSelf()) throw ArgumentException("a Dropdown's list must be inactive");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    // Clamps the old value to the new options: 4 becomes 2 when three are left.
    SetValueSilently(value_);
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueSilently(value);
    // Compared after clamping, so an out-of-range request that lands on the current value raises
    // nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueSilently(int value) {
    // The empty case comes first, since `std::clamp` needs an upper bound that is not below the
    // lower.
    value_ = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (caption_) caption_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Closing does not ask whether input is accepted; only opening does.
    if (isOpen()) {
        Close();
    } else if (acceptsInput() && !options_.empty()) {
        Open();
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    SetValueSilently(value_);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

// The order matters. The shield is created before the list, so it lies behind it; the options are
// in place before the list becomes active; and the layout is rebuilt before `KeepOnScreen`
// measures the bounds.
void Dropdown::Open() {
    popup_ = CreatePopup(object());
    AddShield(*popup_)->Dismissed.Subscribe(this, &Dropdown::Close);
    const Ref<SceneObject> list = list_->CloneInactive(popup_);
    AddOptionsTo(*list);
    list->SetActive(true);
    Layout::Rebuild(*list);
    KeepOnScreen(*list);
}

void Dropdown::Close() {
    // `popup_` is emptied before the destruction, so `isOpen` is false at once and a repeated call
    // does nothing.
    if (const Ref<SceneObject> popup = std::exchange(popup_, nullptr)) popup->Destroy();
}

void Dropdown::AddOptionsTo(const SceneObject& list) {
    SceneObject& pattern = list.GetComponentInChildren<Toggle>()->object();
    for (int index = 0; index < std::ssize(options_); ++index) {
        const Ref<SceneObject> option = pattern.Clone(pattern.parent());
        option->SetName(fmt::format("Option{}", index));
        option->GetComponentInChildren<Label>()->SetText(options_[index]);
        const Ref<Toggle> toggle = option->GetComponent<Toggle>();
        // Silent, so that marking the current option does not count as a choice.
        toggle->SetIsOnSilently(index == value_);
        // The new state of the toggle is ignored: tapping the option already chosen closes the
        // list too, and `SetValue` then raises nothing. Closing first means that listeners find
        // the list shut.
        toggle->onValueChanged.Subscribe(this, [this, index](bool) {
            Close();
            SetValue(index);
        });
    }
    // Removed at once, so that the layout rebuild in `Open` doesn't leave room for it.
    pattern.DestroyImmediately();
}
