#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

/// The parts of a text between its white space.
inline std::vector<std::string> WordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}
