#pragma once

#include <unordered_map>

#include "foundation/json/IJsonConverter.h"

namespace Corvantine::JsonText {

/// Picks the converter for a type. The answer for a type never changes, and lives as long as the resolver.
class IJsonConverterResolver {
public:
    virtual ~IJsonConverterResolver() = default;

    virtual const IJsonConverter& ResolveToJsonObject(const ValueType& type) = 0;
    virtual const IJsonConverter& ResolveFromJsonObject(const ValueType& type) = 0;
};

/// Picks the first of its converters that takes the type in that direction, or else the fallback.
class JsonConverterResolver : public IJsonConverterResolver {
public:
    using Converters = std::vector<std::shared_ptr<const IJsonConverter>>;

    explicit JsonConverterResolver(Converters defaultConverters)
        : defaultConverters_(std::move(defaultConverters)) {}

    static const IJsonConverter& FallbackConverter();

    const IJsonConverter& ResolveToJsonObject(const ValueType& type) final;
    const IJsonConverter& ResolveFromJsonObject(const ValueType& type) final;

protected:
    // Each is asked once for a type.
    virtual const IJsonConverter& ResolveToJsonObjectImpl(const ValueType& type) const;
    virtual const IJsonConverter& ResolveFromJsonObjectImpl(const ValueType& type) const;

private:
    using Cache = std::unordered_map<const ValueType*, const IJsonConverter*>;

    const IJsonConverter& FindFirst(const ValueType& type, bool (IJsonConverter::*direction)() const) const;

    Converters defaultConverters_;
    Cache toJsonObjectConverterCache_;
    Cache fromJsonObjectConverterCache_;
};

} // namespace Corvantine::JsonText
