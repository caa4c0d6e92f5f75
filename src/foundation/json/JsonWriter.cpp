#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "foundation/json/Json.h"
#include "host/core/Unicode.h"

namespace Corvantine::JsonText::Json {
namespace {

/// Room for any number.
using Digits = char[32];

bool NeedsEscape(char c) {
    return c < ' ' || c > '~' || c == '"' || c == '\\';
}

class Serializer {
public:
    void Write(const JsonValue& value) {
        value.Visit([this](const auto& held) { WriteHeld(held); });
    }

    std::string text() const { return fmt::to_string(buffer_); }

private:
    void WriteHeld(std::nullptr_t) { Append("null"); }
    void WriteHeld(bool truth) { Append(truth ? "true" : "false"); }
    void WriteHeld(float number) { WriteReal(number, 7, 9); }
    void WriteHeld(double number) { WriteReal(number, 15, 17); }
    void WriteHeld(const std::string& text) { WriteString(text); }

    void WriteHeld(std::integral auto number) {
        Digits digits;
        Append({digits, std::to_chars(digits, std::end(digits), number).ptr});
    }

    void WriteHeld(const JsonArray& array) {
        Append('[');
        for (const JsonValue& element : array) {
            if (&element != array.data()) Append(',');
            Write(element);
        }
        Append(']');
    }

    void WriteHeld(const JsonObject& object) {
        Append('{');
        for (const JsonMember& member : object) {
            if (&member != object.begin()) Append(',');
            WriteString(member.key);
            Append(':');
            Write(member.value);
        }
        Append('}');
    }

    /// With the usual number of digits where that reads back the same, and else with enough to be exact.
    template <class Real>
    void WriteReal(Real number, int usualPrecision, int exactPrecision) {
        if (!std::isfinite(number)) return WriteHeld(nullptr);
        Digits digits;
        const auto print = [&](int precision) {
            return std::to_chars(digits, std::end(digits), number, std::chars_format::general, precision).ptr;
        };
        char* end = print(usualPrecision);
        double readBack = 0; // The reader knows only doubles.
        std::from_chars(digits, end, readBack);
        if (static_cast<Real>(readBack) != number) end = print(exactPrecision);
        std::replace(digits, end, 'e', 'E');
        Append({digits, end});
    }

    void WriteString(std::string_view text) {
        Append('"');
        for (std::size_t position = 0; position < text.size();) {
            const std::size_t start = position;
            while (position < text.size() && !NeedsEscape(text[position])) ++position;
            Append(text.substr(start, position - start));
            if (position < text.size()) WriteEscape(Unicode::DecodeNext(text, position));
        }
        Append('"');
    }

    void WriteEscape(char32_t character) {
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
        WriteCodeUnit(0xD800 | (character - 0x10000) >> 10);
        WriteCodeUnit(0xDC00 | (character & 0x3FF));
    }

    void WriteCodeUnit(std::uint32_t unit) { fmt::format_to(fmt::appender(buffer_), "\\u{:04x}", unit); }

    void Append(char c) { buffer_.push_back(c); }
    void Append(std::string_view text) {
        const std::size_t start = buffer_.size();
        buffer_.resize(start + text.size());
        std::memcpy(buffer_.data() + start, text.data(), text.size());
    }

    fmt::memory_buffer buffer_;
};

} // namespace

std::string Serialize(const JsonValue& value) {
    Serializer serializer;
    serializer.Write(value);
    return serializer.text();
}

} // namespace Corvantine::JsonText::Json
