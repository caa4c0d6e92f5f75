/*
 * Checks how converters are chosen and how null and unsupported types fail. The resolver picks a
 * converter for a type and a direction, and the serializer reads or writes through a type
 * description and an untyped pointer. That pointer must therefore address an object of exactly the
 * described type.
 */
#include <gmock/gmock.h>

#include "foundation/json/JsonSerializer.h"
#include "foundation/json/converters/ContainerConverters.h"
#include "foundation/json/converters/ScalarConverters.h"
#include "foundation/time/DateTime.h"
#include "host/core/ValueTypeOf.h"

namespace Corvantine::JsonText {
namespace {

TEST(JsonConverterResolver, PicksTheFirstConverterThatWorksInThatDirection) {
    const auto nullable = std::make_shared<NullableJsonConverter>();
    const auto date = std::make_shared<DateTimeJsonConverter>();
    JsonConverterResolver resolver({nullable, date});

    // Both converters can read an optional date, so the first in the list wins. For writing the
    // nullable one doesn't apply and the search goes on to the date converter.
    const ValueType& optionalDate = ValueTypeOf<std::optional<DateTime>>();
    EXPECT_EQ(&resolver.ResolveFromJsonObject(optionalDate), nullable.get());
    EXPECT_EQ(&resolver.ResolveToJsonObject(optionalDate), date.get());
    EXPECT_EQ(&resolver.ResolveToJsonObject(ValueTypeOf<int>()), &JsonConverterResolver::FallbackConverter());
}

TEST(JsonSerializer, RefusesNullAndATypeWithoutAConverter) {
    JsonSerializer serializer(std::make_shared<JsonConverterResolver>(JsonConverterResolver::Converters()));
    std::optional<int> absent;
    std::vector<int> list;
    EXPECT_THROW(serializer.ToJsonObject(ValueTypeOf<decltype(absent)>(), &absent), ArgumentNullException);
    EXPECT_THROW(serializer.FromJsonObject(nullptr, ValueTypeOf<decltype(absent)>(), &absent),
                 ArgumentNullException);
    // A list has no converter in either direction, yet the exceptions differ: a serialization
    // error on writing, an invalid cast on reading.
    EXPECT_THROW(serializer.ToJsonObject(ValueTypeOf<decltype(list)>(), &list), JsonSerializationException);
    EXPECT_THROW(serializer.FromJsonObject(JsonArray(), ValueTypeOf<decltype(list)>(), &list),
                 InvalidCastException);
}

TEST(DateTimeJsonConverter, TakesNullOnlyForAnOptionalDate) {
    // No resolver is needed, as the date converter is called directly and handles null itself.
    JsonSerializer serializer(nullptr);
    const DateTimeJsonConverter converter;
    // Starts with a value, so that the null visibly clears it.
    std::optional<DateTime> date = DateTime(5);
    EXPECT_THAT(
        [&] { converter.FromJsonObject(ValueTypeOf<DateTime>(), &*date, nullptr, serializer); },
        testing::ThrowsMessage<JsonSerializationException>("Cannot convert 'null' to type 'DateTime'."));
    converter.FromJsonObject(ValueTypeOf<decltype(date)>(), &date, nullptr, serializer);
    EXPECT_FALSE(date);
}

} // namespace
} // namespace Corvantine::JsonText
