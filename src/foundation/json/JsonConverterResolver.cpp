/*
 * Answers which converter handles a type, separately for writing and for reading. The first
 * question about a type walks the converter list in order, and the answer is kept under the
 * address of the type, so later ones cost one hash lookup. One shared fallback takes what the list
 * does not.
 */
#include "foundation/json/JsonConverterResolver.h"

#include "foundation/json/converters/FallbackJsonConverter.h"

namespace Corvantine::JsonText {

const IJsonConverter& JsonConverterResolver::FallbackConverter() {
    static const FallbackJsonConverter converter;
    return converter;
}

const IJsonConverter& JsonConverterResolver::ResolveToJsonObject(const ValueType& type) {
    // A reference to the map's own slot, null for a new type, so that assigning to it fills the
    // cache.
    const IJsonConverter*& converter = toJsonObjectConverterCache_[&type];
    if (!converter) converter = &ResolveToJsonObjectImpl(type);
    return *converter;
}

const IJsonConverter& JsonConverterResolver::ResolveFromJsonObject(const ValueType& type) {
    const IJsonConverter*& converter = fromJsonObjectConverterCache_[&type];
    if (!converter) converter = &ResolveFromJsonObjectImpl(type);
    return *converter;
}

const IJsonConverter& JsonConverterResolver::ResolveToJsonObjectImpl(const ValueType& type) const {
    return FindFirst(type, &IJsonConverter::CanConvertToJsonObject);
}

const IJsonConverter& JsonConverterResolver::ResolveFromJsonObjectImpl(const ValueType& type) const {
    return FindFirst(type, &IJsonConverter::CanConvertFromJsonObject);
}

const IJsonConverter& JsonConverterResolver::FindFirst(const ValueType& type,
                                                       bool (IJsonConverter::*direction)() const) const {
    for (const auto& converter : defaultConverters_) {
        // Direction comes first, so `CanConvert` is not asked of a converter that does not work
        // that way.
        if ((*converter.*direction)() && converter->CanConvert(type)) return *converter;
    }
    return FallbackConverter();
}

} // namespace Corvantine::JsonText
