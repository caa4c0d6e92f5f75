/*
 * Builds a JSON object of items and currencies through chained calls. Items and virtual currencies
 * are appended to lists by `Append`, while the real currency is a single entry.
 */
#include "services/analytics/AnalyticsProduct.h"

#include "host/core/Exceptions.h"

using namespace Corvantine::JsonText;

AnalyticsProduct& AnalyticsProduct::AddItem(const std::string& name, const std::string& type, int amount) {
    Append("items", "item", name, type, amount);
    return *this;
}

AnalyticsProduct& AnalyticsProduct::AddVirtualCurrency(const std::string& name, const std::string& type,
                                                       std::int64_t amount) {
    Append("virtualCurrencies", "virtualCurrency", name, type, amount);
    return *this;
}

AnalyticsProduct& AnalyticsProduct::SetRealCurrency(const std::string& type, int amount) {
    // A second call replaces the first.
    dictionary_["realCurrency"] = JsonObject{{"realCurrencyType", type}, {"realCurrencyAmount", amount}};
    return *this;
}

void AnalyticsProduct::Append(std::string_view list, const std::string& kind, const std::string& name,
                              const std::string& type, std::int64_t amount) {
    // Checked before the dictionary is touched, so a refused entry leaves no empty list behind.
    if (name.empty()) throw ArgumentException("Name cannot be null or empty");
    if (type.empty()) throw ArgumentException("Type cannot be null or empty");

    // `kind` starts each key: `AddItem("Hammer", "Tool", 2)` appends an `item` object with
    // `itemName` "Hammer", `itemType` "Tool" and `itemAmount` 2.
    const JsonObject entry{{kind + "Name", name}, {kind + "Type", type}, {kind + "Amount", amount}};
    JsonValue& entries = dictionary_[list];
    // A list that was not there yet reads as null and becomes an array with its first entry.
    if (entries.isNull()) entries.Become<JsonArray>();
    entries.As<JsonArray>()->push_back(JsonObject{{kind, entry}});
}
