#pragma once

#include "foundation/json/JsonValue.h"

/// What was spent or received, as the value of one parameter. Its lists stand in the order of their first
/// entries.
class AnalyticsProduct {
public:
    // These two throw `ArgumentException` for an empty name or type.
    AnalyticsProduct& AddItem(const std::string& name, const std::string& type, int amount);
    AnalyticsProduct& AddVirtualCurrency(const std::string& name, const std::string& type,
                                         std::int64_t amount);

    AnalyticsProduct& SetRealCurrency(const std::string& type, int amount);

    const Corvantine::JsonText::JsonObject& AsDictionary() const { return dictionary_; }

private:
    void Append(std::string_view list, const std::string& kind, const std::string& name,
                const std::string& type, std::int64_t amount);

    Corvantine::JsonText::JsonObject dictionary_;
};
