#pragma once

#include "foundation/json/JsonValue.h"

/// JSON text, to and from plain values. What is written here is the save format to the byte, in every
/// locale. Any thread may call.
namespace Corvantine::JsonText::Json {

/// Arrays and objects may be nested this deep, and no deeper.
inline constexpr int MaxDepth = 256;

/// The first value in the text; what follows it is ignored. Text that cannot be read gives null.
///
/// It is lenient: commas may be missing or repeated, a string may end with the text, and a malformed or
/// overflowing number is 0. Half of a surrogate pair, which UTF-8 cannot hold, becomes U+FFFD.
JsonValue Deserialize(std::string_view json);

/// Compact and pure ASCII. NaN and the infinities become null.
std::string Serialize(const JsonValue& value);

} // namespace Corvantine::JsonText::Json
