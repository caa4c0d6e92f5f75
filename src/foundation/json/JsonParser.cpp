/*
 * Reads JSON text in one forward pass by recursive descent. `Parser` holds the unread rest as a
 * view, and each step cuts what it has consumed from the front. `NextToken` tells what comes next,
 * `ParseByToken` picks the method for it, and that method fills the value in place inside its
 * parent. A failure travels up as false through every open container, until `Deserialize` replaces
 * the half-built value by null.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

#include "foundation/json/Json.h"
#include "host/core/Unicode.h"

namespace Corvantine::JsonText::Json {
namespace {

enum class TOKEN {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE,
    FALSE,
    NULL_WORD
};

// Only a hint for the first allocation; objects with more keys grow as usual.
constexpr std::size_t TypicalKeyCount = 4;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// How a byte ends a word: not at all, always, or only when it begins a white-space character.
enum class ByteClass : std::uint8_t { Word, Punctuation, MaybeWhiteSpace };

// The seven punctuation marks override the word class that the loop gave them. Space, control
// characters and every byte from 0x7F up need decoding before it is known whether they end a word.
constexpr std::array<ByteClass, 256> ByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (int byte = 0; byte < 256; ++byte) {
        classes[byte] = byte > ' ' && byte <= '~' ? ByteClass::Word : ByteClass::MaybeWhiteSpace;
    }
    for (const char c : std::string_view(",}]:\"{["))
        classes[static_cast<unsigned char>(c)] = ByteClass::Punctuation;
    return classes;
}();

ByteClass ClassOf(char c) {
    return ByteClasses[static_cast<unsigned char>(c)];
}

bool IsPunctuation(char c) {
    return ClassOf(c) == ByteClass::Punctuation;
}

/// Where the first quotation mark or backslash is, or the end. Eight bytes at a time, as strings are most
/// of a save.
std::size_t FindQuoteOrBackslash(std::string_view text) {
    constexpr std::uint64_t Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    // The high bit of each byte that equals `byte`. A false one can only follow a true one, so the lowest
    // is right.
    const auto matches = [](std::uint64_t word, std::uint8_t byte) {
        // A byte that matches becomes 0 here. Subtracting 1 from it gives 0xFF, whose high bit
        // survives the masks. A byte such as 0x85 has its high bit set without matching, and
        // `~differences` clears that.
        const std::uint64_t differences = word ^ (Ones * byte);
        return (differences - Ones) & ~differences & Highs;
    };
    std::size_t position = 0;
    // Only here is the first byte of the text the lowest of the word, which counting trailing
    // zeros relies on. Elsewhere the loop at the end does all the work; here it does the last
    // seven bytes or fewer.
    if constexpr (std::endian::native == std::endian::little) {
        for (; position + 8 <= text.size(); position += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + position, 8);
            // A match in byte 2 sets bit 23, and 23 / 8 gives 2 again.
            if (const std::uint64_t found = matches(word, '"') | matches(word, '\\'))
                return position + std::countr_zero(found) / 8;
        }
    }
    while (position < text.size() && text[position] != '"' && text[position] != '\\') ++position;
    return position;
}

/// The common case of a number, an integer of up to 18 digits, which cannot overflow; none for the others.
std::optional<std::int64_t> ParsePlainInteger(std::string_view word) {
    constexpr std::size_t MostDigits = 18;
    const bool isNegative = word.starts_with('-');
    // As a number, `isNegative` is 1 or 0, so this skips just the sign.
    const std::string_view digits = word.substr(isNegative);
    if (digits.empty() || digits.size() > MostDigits) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
    }
    return isNegative ? -magnitude : magnitude;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Beside the usual forms, a number may have its sign after the digits and a currency sign on either side.
template <class Number>
Number ParseNumberOrZero(std::string_view word) {
    constexpr std::string_view CurrencySign = "\u00A4";
    bool isNegative = TakePrefix(word, "-");
    bool hasCurrency = TakePrefix(word, CurrencySign);
    // `from_chars` would take a minus of its own, and for a floating-point type also "inf" and
    // "nan". This check keeps "--5" and such words at 0.
    if (word.empty() || !(IsDigit(word[0]) || word[0] == '.')) return 0;

    // Read without a sign, because 9223372036854775808, the magnitude of the least `std::int64_t`,
    // does not fit the signed type.
    std::conditional_t<std::is_integral_v<Number>, std::uint64_t, Number> magnitude = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), magnitude);
    if (error != std::errc()) return 0;
    word.remove_prefix(end - word.data());

    hasCurrency = hasCurrency || TakePrefix(word, CurrencySign);
    // A sign after the digits is taken only if there was no minus before them, so "5-" is -5,
    // while "-5-" leaves a rest and gives 0. The currency sign is tried on both sides of this one,
    // so "5¤-" and "5-¤" both work.
    if (!isNegative && !TakePrefix(word, "+")) isNegative = TakePrefix(word, "-");
    if (!hasCurrency) TakePrefix(word, CurrencySign);
    if (!word.empty()) return 0;

    if constexpr (std::is_integral_v<Number>) {
        // The negative range reaches one further than the positive one, hence the added 1 for a
        // minus.
        if (magnitude > std::uint64_t{std::numeric_limits<Number>::max()} + isNegative) return 0;
    }
    // For an integer the negation wraps around in unsigned arithmetic, and the cast turns 2^64 - 5
    // into -5. That works for the least value too, where negating a signed number would overflow.
    return static_cast<Number>(isNegative ? -magnitude : magnitude);
}

/// The code unit that four hexadecimal digits spell.
std::optional<char32_t> TakeCodeUnit(std::string_view& text) {
    std::uint16_t unit = 0;
    // The end pointer must be past all four characters: "12G4" stops after two and is refused. On
    // failure `text` is left as it was.
    if (text.size() < 4 || std::from_chars(text.data(), text.data() + 4, unit, 16).ptr != text.data() + 4)
        return std::nullopt;
    text.remove_prefix(4);
    return unit;
}

/// Each `Parse` method returns false for text that cannot be read, which spoils every container around it.
class Parser {
public:
    explicit Parser(std::string_view json) : rest_(json) {}

    bool ParseValue(JsonValue& value) { return ParseByToken(NextToken(), value); }

private:
    // Apart from `ParseValue`, because `ParseArray` has already taken the token when it finds that
    // it begins an element.
    bool ParseByToken(TOKEN token, JsonValue& value) {
        switch (token) {
            case TOKEN::CURLY_OPEN: return ParseObject(value.Become<JsonObject>());
            case TOKEN::SQUARED_OPEN: return ParseArray(value.Become<JsonArray>());
            case TOKEN::STRING: return ParseString(value.Become<std::string>());
            case TOKEN::NUMBER: ParseNumber(value); return true;
            case TOKEN::TRUE:
            case TOKEN::FALSE: value.Become<bool>() = token == TOKEN::TRUE; return true;
            case TOKEN::NULL_WORD: value = nullptr; return true;
            // Closing brackets, colons, commas, unknown words and the end of the text cannot begin
            // a value.
            default: return false;
        }
    }

    bool ParseObject(JsonObject& object) {
        // This bounds the recursion. Failing returns leave `depth_` raised, which does no harm, as
        // the whole parse ends with them.
        if (++depth_ > MaxDepth) return false;
        object.Reserve(TypicalKeyCount);
        for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
            if (token == TOKEN::COMMA) continue;
            key_.clear();
            // The end of the text gives `NONE`, which is no string either, so an object that is
            // never closed fails here instead of looping.
            if (token != TOKEN::STRING || !ParseString(key_) || NextToken() != TOKEN::COLON) return false;
            // One `key_` serves all levels: the member is looked up, and its name copied, before
            // the nested value can overwrite the buffer. The reference holds, since nothing is
            // added to this object until the value is complete. A repeated key finds its old
            // member, so the last value wins in the first one's place.
            if (!ParseValue(object[key_])) return false;
        }
        --depth_;
        return true;
    }

    bool ParseArray(JsonArray& array) {
        if (++depth_ > MaxDepth) return false;
        for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
            if (token != TOKEN::COMMA && !ParseByToken(token, array.emplace_back())) return false;
        }
        --depth_;
        return true;
    }

    // Starts after the opening quotation mark, which `NextToken` took, and appends to `text`.
    bool ParseString(std::string& text) {
        while (true) {
            text += Take(FindQuoteOrBackslash(rest_));
            // The order matters: there must be a byte to take, and after a backslash there must be
            // another for `ParseEscape`. A text that ends at either point ends the string.
            if (rest_.empty() || TakeByte() == '"' || rest_.empty()) return true;
            if (!ParseEscape(text)) return false;
        }
    }

    bool ParseEscape(std::string& text) {
        switch (const char c = TakeByte()) {
            case '"':
            case '\\':
            case '/': text += c; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': return ParseUnicodeEscape(text);
            default: // The whole character is dropped, however many bytes it has.
                while (!rest_.empty() && (rest_[0] & 0xC0) == 0x80) TakeByte();
        }
        return true;
    }

    bool ParseUnicodeEscape(std::string& text) {
        std::optional<char32_t> character = TakeCodeUnit(rest_);
        if (!character) return false;
        // Works on a copy, so that `rest_` moves past the second escape only if that is a low
        // half. Otherwise it is read again as an escape of its own.
        if (std::string_view after = rest_; (*character & 0xFC00) == 0xD800 && TakePrefix(after, "\\u")) {
            if (const auto low = TakeCodeUnit(after); low && (*low & 0xFC00) == 0xDC00) {
                // Each half carries ten bits: D83D and DE00 give 0x3D << 10 | 0x200 = 0xF600, and
                // with 0x10000 added U+1F600.
                character = 0x10000 + ((*character & 0x3FF) << 10 | (*low & 0x3FF));
                rest_ = after;
            }
        }
        Unicode::Append(text, *character);
        return true;
    }

    void ParseNumber(JsonValue& value) {
        const std::string_view word = TakeWord();
        // The form of the word decides the type, not its value: "5" is an integer, "5.0" and "5e0"
        // are doubles. Integers of 19 digits or with a sign at the end take the slower way below.
        if (const std::optional<std::int64_t> integer = ParsePlainInteger(word)) {
            value.Become<std::int64_t>() = *integer;
        } else if (std::ranges::any_of(word, [](char c) { return c == '.' || c == 'e' || c == 'E'; })) {
            value.Become<double>() = ParseNumberOrZero<double>(word);
        } else {
            value.Become<std::int64_t>() = ParseNumberOrZero<std::int64_t>(word);
        }
    }

    /// Moves past the token, but for a number, which is left to be parsed.
    TOKEN NextToken() {
        while (const std::size_t length = WhiteSpaceLengthAt(0)) Take(length);
        if (rest_.empty()) return TOKEN::NONE;
        if (IsPunctuation(rest_[0])) return PunctuationToken(TakeByte());
        if (rest_[0] == '-' || IsDigit(rest_[0])) return TOKEN::NUMBER;

        const std::string_view word = TakeWord();
        if (word == "true") return TOKEN::TRUE;
        if (word == "false") return TOKEN::FALSE;
        return word == "null" ? TOKEN::NULL_WORD : TOKEN::NONE;
    }

    static TOKEN PunctuationToken(char c) {
        switch (c) {
            case '{': return TOKEN::CURLY_OPEN;
            case '}': return TOKEN::CURLY_CLOSE;
            case '[': return TOKEN::SQUARED_OPEN;
            case ']': return TOKEN::SQUARED_CLOSE;
            case ':': return TOKEN::COLON;
            case ',': return TOKEN::COMMA;
            // Only the quotation mark is left, as the caller passes nothing but punctuation.
            default: return TOKEN::STRING;
        }
    }

    std::string_view TakeWord() {
        std::size_t length = 0;
        while (length < rest_.size()) {
            const ByteClass byteClass = ClassOf(rest_[length]);
            if (byteClass == ByteClass::Punctuation) break;
            if (byteClass == ByteClass::MaybeWhiteSpace && WhiteSpaceLengthAt(length)) break;
            ++length;
        }
        return Take(length);
    }

    /// In bytes; 0 for any other character and at the end.
    std::size_t WhiteSpaceLengthAt(std::size_t offset) const {
        // Printable ASCII leaves early, without the cost of decoding.
        if (offset == rest_.size() || (rest_[offset] > ' ' && rest_[offset] <= '~')) return 0;
        std::size_t end = offset;
        return Unicode::IsWhiteSpace(Unicode::DecodeNext(rest_, end)) ? end - offset : 0;
    }

    std::string_view Take(std::size_t length) {
        // `length` must not exceed what is left. The result points into the caller's text, which
        // must therefore outlive the parser.
        const std::string_view taken(rest_.data(), length);
        rest_.remove_prefix(length);
        return taken;
    }

    char TakeByte() { return Take(1)[0]; }

    std::string_view rest_;
    std::string key_;
    // How many arrays and objects are open.
    int depth_ = 0;
};

} // namespace

JsonValue Deserialize(std::string_view json) {
    JsonValue value;
    if (!Parser(json).ParseValue(value)) value = nullptr;
    return value;
}

} // namespace Corvantine::JsonText::Json
