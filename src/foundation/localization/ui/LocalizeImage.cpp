/*
 * Shows the sprite that belongs to the current language, each time the image is enabled and
 * whenever Localize is called. TryShow reports whether the list has an entry for a code, and
 * Localize uses that answer to decide on the default language.
 */
#include "foundation/localization/ui/LocalizeImage.h"

#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"

namespace Corvantine::I18n::UI {

void LocalizeImage::ImageLocalisation::Describe(TypeBuilder<ImageLocalisation>& type) {
    type.Field("languageCode", &ImageLocalisation::languageCode).Field("sprite", &ImageLocalisation::sprite);
}

void LocalizeImage::Describe(TypeBuilder<LocalizeImage>& type) {
    type.Base<Image>().Field("imageLocalisations", &LocalizeImage::imageLocalisations);
}

void LocalizeImage::Localize() {
    const Ref<ILocalization> service = localization();
    if (service && !TryShow(service->languageCode())) TryShow(service->defaultLanguageCode());
}

void LocalizeImage::OnEnable() {
    Image::OnEnable();
    Localize();
}

bool LocalizeImage::TryShow(const std::string& languageCode) {
    // The first entry for a code wins. An entry counts as found whatever its sprite is, so the
    // default language is not tried after it.
    const auto found = std::ranges::find(imageLocalisations, languageCode, &ImageLocalisation::languageCode);
    if (found == imageLocalisations.end()) return false;
    SetSprite(found->sprite);
    return true;
}

} // namespace Corvantine::I18n::UI
