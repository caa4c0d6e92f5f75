/*
 * Fills and queries the dictionaries behind localised texts, language names and language sprites.
 * Load copies a data node's entries into `values`, while LanguagesMetaDescription hands its two
 * dictionaries to the type builder as fields. The lookups share Find, so a missing key gives
 * nullopt in each of them.
 */
#include "foundation/localization/LanguageDescription.h"

#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/graphics/Sprite.h"

namespace Corvantine::I18n::Data {
namespace {

// The map's transparent `std::less<>` lets a string_view be looked up without building a string.
// The value is returned as a copy.
template <class Value>
std::optional<Value> Find(const SerializableDictionary<Value>& dictionary, std::string_view key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

std::optional<std::string> LanguageDescription::TryGetValue(std::string_view identifier) const {
    return Find(values, identifier);
}

void LanguageDescription::Load(const DataNode& data, AssetResolver&) {
    for (const DataNode& entry : data.AsMap()) {
        // The key `is` is kept out of the texts. With emplace, the first of two equal keys wins.
        if (entry.key != "is") values.emplace(entry.key, entry.AsText());
    }
}

void LanguagesMetaDescription::Describe(TypeBuilder<LanguagesMetaDescription>& type) {
    type.Field("languages", &LanguagesMetaDescription::languages)
        .Field("spriteReferences", &LanguagesMetaDescription::spriteReferences);
}

std::optional<std::string> LanguagesMetaDescription::GetLanguageName(std::string_view code) const {
    return Find(languages, code);
}

std::optional<AssetReference<Sprite>> LanguagesMetaDescription::GetLanguageSpriteReference(
    std::string_view code) const {
    return Find(spriteReferences, code);
}

} // namespace Corvantine::I18n::Data
