/*
 * Appends JSON to one growing string, from a whole value or piece by piece. `needsComma_` carries
 * between calls whether a comma is due, so callers give only keys, values and the begin and end of
 * containers, in the order of the text. Strings are escaped down to ASCII, and numbers are
 * formatted without regard to the locale.
 */
#include "foundation/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "foundation/json/Json.h"
#include "host/core/Unicode.h"

namespace Corvantine::JsonText::Json {
namespace {

/// Room for any number.
using Digits = char[32];

/// Control characters, quotation marks, backslashes and all that is not ASCII. A table, since saving a record
/// asks about every character of every string in it.
constexpr auto EscapedBytes = [] {
    std::array<bool, 256> escaped{};
    for (int byte = 0; byte < 256; ++byte)
        escaped[byte] = byte < ' ' || byte > '~' || byte == '"' || byte == '\\';
    return escaped;
}();

bool NeedsEscape(char c) {
    return EscapedBytes[static_cast<unsigned char>(c)];
}

} // namespace

void Serializer::Value(const JsonValue& value) {
    // Compiled once for each type a value can hold; the last branch is what remains, the object.
    // Containers recurse, so stack use grows with their nesting.
    value.Visit([this]<class Held>(const Held& held) {
        if constexpr (std::is_same_v<Held, std::nullptr_t>) {
            Null();
        } else if constexpr (std::is_same_v<Held, bool>) {
            Bool(held);
        } else if constexpr (std::is_same_v<Held, std::int64_t>) {
            Integer(held);
        } else if constexpr (std::is_same_v<Held, std::uint64_t>) {
            Unsigned(held);
        } else if constexpr (std::is_floating_point_v<Held>) {
            Real(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
            String(held);
        } else if constexpr (std::is_same_v<Held, JsonArray>) {
            BeginArray();
            for (const JsonValue& element : held) Value(element);
            EndArray();
        } else {
            BeginObject();
            for (const JsonMember& member : held) {
                Key(member.key);
                Value(member.value);
            }
            EndObject();
        }
    });
}

void Serializer::Integer(std::int64_t number) {
    Separate();
    Digits digits;
    // `to_chars` writes no terminator; the pointer it returns marks the end.
    Append({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void Serializer::Unsigned(std::uint64_t number) {
    Separate();
    Digits digits;
    Append({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void Serializer::Real(float number) {
    // 7 digits print 0.1f as 0.1, and 9 are enough to tell any two floats apart. For doubles the
    // same holds of 15 and 17.
    WriteReal(number, 7, 9);
}

void Serializer::Real(double number) {
    WriteReal(number, 15, 17);
}

void Serializer::String(std::string_view text) {
    Separate();
    WriteString(text);
}

void Serializer::String(std::string_view first, std::string_view second) {
    // Joined first, so that a character split between the two is read as one.
    joined_.assign(first).append(second);
    String(joined_);
}

void Serializer::Key(std::string_view key) {
    Separate();
    WriteString(key);
    text_.push_back(':');
    // The value after the colon must not get a comma of its own.
    needsComma_ = false;
}

void Serializer::Rewind(Mark mark) {
    // The mark must come from this text and lie within it, since `resize` would pad a shorter one
    // with zero bytes.
    text_.resize(mark.size);
    needsComma_ = mark.needsComma;
}

/// With the usual number of digits where that reads back the same, and else with enough to be exact.
template <class Number>
void Serializer::WriteReal(Number number, int usualPrecision, int exactPrecision) {
    // Leaves before `Separate`, because `Null` is a complete value that sees to its own comma.
    if (!std::isfinite(number)) return Null();
    Separate();
    Digits digits;
    const auto print = [&](int precision) {
        return std::to_chars(digits, std::end(digits), number, std::chars_format::general, precision).ptr;
    };
    char* end = print(usualPrecision);
    double readBack = 0; // The reader knows only doubles.
    std::from_chars(digits, end, readBack);
    // The sum of 0.1 and 0.2 prints as 0.3 with 15 digits, which reads back as another double, so
    // 17 digits give 0.30000000000000004.
    if (static_cast<Number>(readBack) != number) end = print(exactPrecision);
    // Turns 1e+20 into 1E+20, the form of the save format.
    std::replace(digits, end, 'e', 'E');
    Append({digits, end});
}

void Serializer::WriteString(std::string_view text) {
    text_.push_back('"');
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        while (position < text.size() && !NeedsEscape(text[position])) ++position;
        // Plain characters are copied as a run, which may be empty. Then one whole character is
        // decoded, which moves `position` past all its bytes.
        Append(text.substr(start, position - start));
        if (position < text.size()) WriteEscape(Unicode::DecodeNext(text, position));
    }
    text_.push_back('"');
}

void Serializer::WriteEscape(char32_t character) {
    switch (character) {
        case '"': return Append("\\\"");
        case '\\': return Append("\\\\");
        case '\b': return Append("\\b");
        case '\t': return Append("\\t");
        case '\n': return Append("\\n");
        case '\f': return Append("\\f");
        case '\r': return Append("\\r");
    }
    if (character <= 0xFFFF) return WriteCodeUnit(character);
    // Above U+FFFF a character takes two escapes of ten bits each. U+1F600 less 0x10000 is 0xF600:
    // the upper bits 0x3D give d83d, the lower 0x200 give de00. The subtraction does not touch the
    // lower ten, so the next line can do without it.
    WriteCodeUnit(0xD800 | (character - 0x10000) >> 10);
    WriteCodeUnit(0xDC00 | (character & 0x3FF));
}

void Serializer::WriteCodeUnit(std::uint32_t unit) {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    // An array without a terminator, so its size is exactly the six characters.
    const char escape[] = {'\\',
                           'u',
                           HexDigits[unit >> 12 & 0xF],
                           HexDigits[unit >> 8 & 0xF],
                           HexDigits[unit >> 4 & 0xF],
                           HexDigits[unit & 0xF]};
    Append({escape, sizeof escape});
}

std::string Serialize(const JsonValue& value) {
    Serializer writer;
    writer.Value(value);
    return writer.TakeText();
}

} // namespace Corvantine::JsonText::Json
