#pragma once

#include <functional>

#include "foundation/descriptions/CheckedName.h"
#include "foundation/localization/ILocalization.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class TextBlock;

/// Keeps the `Label` or `WorldText` on its object showing the text of one id, in whichever language is
/// loaded.
class LocalizingComponent : public Component, public ILocalizable {
public:
    /// Does nothing without an id, or before start-up has made the localisation.
    void Localize() override;

    /// The text as it is shown.
    const std::string& value() const;
    void SetValue(const std::string& value);

    void Check() const override;

protected:
    virtual std::string identifier() const = 0;
    virtual Ref<ILocalization> localization() const { return Localization::instance(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ILocalization> listenedTo_;
};

/// Takes its id from content, or else from the text that its label has when it is created.
class LocalizeTextBase : public LocalizingComponent, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<LocalizeTextBase>& type);

    /// The id. A new one is shown at once.
    const std::string& text() const { return localizationIdentifier_; }
    void SetText(const TextKey& identifier);

    void AssignServices(IServiceLocator& serviceLocator) override;

protected:
    LocalizeTextBase() = default;

    /// The locator's; an object that nobody hands a locator makes do with the running game's.
    Ref<ILocalization> localization() const override;

private:
    std::string identifier() const override { return localizationIdentifier_; }
    void OnCreate() override;

    TextKey localizationIdentifier_;
    Ref<ILocalization> localization_;
};

/// The one for a label: `LocalizeText: {localizationIdentifier: ButtonPlay}`.
class LocalizeText final : public LocalizeTextBase {};

/// For a text in the world.
class LocalizeRichText final : public LocalizeTextBase {};

/// For a label that follows the running game's localisation, whatever locator it is handed.
class LocalizeRichTextUI final : public LocalizeTextBase {
public:
    void AssignServices(IServiceLocator&) override {}
};

/// Asks a callback for the id each time.
class LocalizedText final : public LocalizingComponent {
public:
    void Initialize(std::function<std::string()> getLocalizedText);

private:
    std::string identifier() const override { return getLocalizedText_ ? getLocalizedText_() : ""; }

    std::function<std::string()> getLocalizedText_;
};
