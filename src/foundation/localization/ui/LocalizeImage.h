#pragma once

#include <vector>

#include "foundation/localization/ILocalization.h"
#include "host/ui/canvas/Image.h"

namespace Corvantine::I18n::UI {

/// An image with a sprite for each language. Lacking the current one it shows the default language's, and
/// lacking that too it stays as it is.
class LocalizeImage : public Image, public ILocalizable {
public:
    struct ImageLocalisation {
        static void Describe(TypeBuilder<ImageLocalisation>& type);

        std::string languageCode;
        Ref<Sprite> sprite;
    };

    static void Describe(TypeBuilder<LocalizeImage>& type);

    std::vector<ImageLocalisation> imageLocalisations;

    void Localize() override;

protected:
    virtual Ref<ILocalization> localization() const = 0;

    void OnEnable() override;

private:
    bool TryShow(const std::string& languageCode);
};

} // namespace Corvantine::I18n::UI
