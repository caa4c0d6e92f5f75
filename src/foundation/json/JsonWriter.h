#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"

namespace Corvantine::JsonText::Json {

/// Writes JSON text as it goes, without building the values first: to the byte what `Json::Serialize` writes
/// for the same values, which it writes with this. Commas come by themselves.
class Serializer {
public:
    /// Where the text stood, to go back to.
    struct Mark {
        std::size_t size;
        bool needsComma;
    };

    void Value(const JsonValue& value);
    void Null() {
        Separate();
        Append("null");
    }
    void Bool(bool truth) {
        Separate();
        Append(truth ? "true" : "false");
    }
    void Integer(std::int64_t number);
    void Unsigned(std::uint64_t number);
    /// NaN and the infinities are null.
    void Real(float number);
    void Real(double number);
    void String(std::string_view text);
    /// One string of the two texts joined.
    void String(std::string_view first, std::string_view second);

    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    /// The next value is this key's.
    void Key(std::string_view key);

    Mark mark() const { return {text_.size(), needsComma_}; }
    /// Forgets what was written since the mark.
    void Rewind(Mark mark);

    const std::string& text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

private:
    void Separate() {
        if (needsComma_) text_.push_back(',');
        needsComma_ = true;
    }
    void Open(char bracket) {
        Separate();
        text_.push_back(bracket);
        needsComma_ = false;
    }
    void Close(char bracket) {
        text_.push_back(bracket);
        needsComma_ = true;
    }

    template <class Number>
    void WriteReal(Number number, int usualPrecision, int exactPrecision);
    void WriteString(std::string_view text);
    void WriteEscape(char32_t character);
    void WriteCodeUnit(std::uint32_t unit);
    void Append(std::string_view text) { text_.append(text); }

    std::string text_;
    bool needsComma_ = false;
    std::string joined_;
};

} // namespace Corvantine::JsonText::Json
