/*
 * Writes the text for an id into the text block on the same object. The base component does so
 * when enabled and on each language change, and its subclasses decide where the id and the
 * localisation come from. An id set while the component is inactive is only stored, and OnEnable
 * shows it later.
 */
#include "foundation/localization/ui/LocalizeText.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/text/TextBlock.h"
#include "host/scene/SceneObject.h"

void LocalizingComponent::Localize() {
    const std::string id = identifier();
    const Ref<ILocalization> service = localization();
    if (service && !id.empty()) SetValue(service->Get(id));
}

const std::string& LocalizingComponent::value() const {
    return object().GetComponent<TextBlock>()->text();
}

void LocalizingComponent::SetValue(const std::string& value) {
    object().GetComponent<TextBlock>()->SetText(value);
}

// value() and SetValue use the text block without testing for it, so they rely on this check.
void LocalizingComponent::Check() const {
    if (!object().GetComponent<TextBlock>())
        throw ContentException("a localised text needs a Label or a WorldText on its object");
}

void LocalizingComponent::OnEnable() {
    // Remembered so that OnDisable unsubscribes from this very object, even if localization()
    // would give another one by then.
    listenedTo_ = localization();
    if (listenedTo_) listenedTo_->LanguageLoadedEvent().Subscribe(this, &LocalizingComponent::Localize);
    Localize();
}

void LocalizingComponent::OnDisable() {
    if (listenedTo_) listenedTo_->LanguageLoadedEvent().Unsubscribe(this);
}

void LocalizeTextBase::Describe(TypeBuilder<LocalizeTextBase>& type) {
    type.Field("localizationIdentifier", &LocalizeTextBase::localizationIdentifier_)
        .Operation("SetText", &LocalizeTextBase::SetText);
}

void LocalizeTextBase::SetText(const TextKey& identifier) {
    if (identifier == localizationIdentifier_) return;
    localizationIdentifier_ = identifier;
    if (isActiveAndEnabled()) Localize();
}

void LocalizeTextBase::AssignServices(IServiceLocator& serviceLocator) {
    localization_ = serviceLocator.GetServiceOrDefault<ILocalization>();
}

Ref<ILocalization> LocalizeTextBase::localization() const {
    return localization_ ? localization_ : Localization::instance();
}

void LocalizeTextBase::OnCreate() {
    // Has to happen before the first Localize, which overwrites the label's text.
    if (localizationIdentifier_.empty()) localizationIdentifier_ = value();
}

void LocalizedText::Initialize(std::function<std::string()> getLocalizedText) {
    getLocalizedText_ = std::move(getLocalizedText);
    // Until a callback is set the id is empty and Localize does nothing, so the first text is
    // shown from here.
    Localize();
}
