#pragma once

#include <span>
#include <string>
#include <string_view>

/// `; did you mean "Art/Star"?` for the name that `wrong` is most likely a slip for: a few letters off, or
/// in another folder. Empty when none comes close.
std::string SuggestFor(std::string_view wrong, std::span<const std::string> names);
