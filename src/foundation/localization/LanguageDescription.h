#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "host/core/Asset.h"
#include "host/core/AssetReference.h"

class Sprite;

namespace Corvantine::I18n::Data {

template <class Value>
using SerializableDictionary = std::map<std::string, Value, std::less<>>;
using SerializableStringDictionary = SerializableDictionary<std::string>;
using SerializableSpriteReferenceDictionary = SerializableDictionary<AssetReference<Sprite>>;

/// One language's texts. The file is named after the language's code, and each of its lines is `id: text`.
class LanguageDescription final : public Asset {
public:
    SerializableStringDictionary values;

    std::string languageCode() const { return name(); }
    std::optional<std::string> TryGetValue(std::string_view identifier) const;
    bool HasIdentifier(std::string_view identifier) const { return values.contains(identifier); }

    void Load(const DataNode& data, AssetResolver& assets) override;
};

/// What a language picker shows for each language code.
class LanguagesMetaDescription final : public Asset {
public:
    static void Describe(TypeBuilder<LanguagesMetaDescription>& type);

    SerializableStringDictionary languages;
    SerializableSpriteReferenceDictionary spriteReferences;

    std::optional<std::string> GetLanguageName(std::string_view code) const;
    std::optional<AssetReference<Sprite>> GetLanguageSpriteReference(std::string_view code) const;
};

} // namespace Corvantine::I18n::Data
