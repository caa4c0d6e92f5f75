/*
 * Looks up a font file by family and weight in fontconfig's list of installed fonts. The catalogue
 * is loaded by the first search and reused after that, and no answer is given when it cannot be
 * loaded or nothing fits.
 */
#include "host/desktop/DesktopFontFinder.h"

#include <fontconfig/fontconfig.h>

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

} // namespace

struct DesktopFontFinder::Catalog {
    // Null when loading fails. The catalogue itself is still kept, so later searches give up at
    // once and do not load again.
    Owned<FcConfig> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
};

DesktopFontFinder::DesktopFontFinder() = default;
DesktopFontFinder::~DesktopFontFinder() = default;

std::optional<FontFile> DesktopFontFinder::Find(const FontName& name) {
    if (!catalog_) catalog_ = std::make_unique<Catalog>();
    if (!catalog_->config) return std::nullopt;

    const Owned<FcPattern> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, name.isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);

    // A listing, because a match would quietly answer with some other family.
    const Owned<FcFontSet> fonts(FcFontList(catalog_->config.get(), pattern.get(), wanted.get()),
                                 FcFontSetDestroy);
    // The string belongs to the font set and must not be freed here.
    FcChar8* path = nullptr;
    if (!fonts || fonts->nfont == 0 ||
        FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    FontFile file{reinterpret_cast<const char*>(path)};
    // One file can hold several faces, and the index tells which of them is meant.
    FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &file.index);
    return file;
}
