/*
 * Turns the compiler's encoded type names into the dotted full and short names that the registry
 * uses as keys.
 */
#include "host/core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    // The search starts at the first "<", so dots inside template arguments don't count:
    // "A.Box<B.C>" gives "Box<B.C>". Without a "<", find gives npos and rfind searches the whole
    // name.
    const auto dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}
