#pragma once

#include <string>
#include <string_view>

/// The files of a packed content folder. A version's folder on the content server is a copy of one.
namespace ContentFiles {

inline constexpr std::string_view BuiltIn = "built-in.zip";
inline constexpr std::string_view Catalog = "catalog.bin";
inline constexpr std::string_view CatalogHash = "catalog.hash";
inline constexpr std::string_view BundleExtension = ".bundle";

std::string Bundle(std::string_view name);

/// Only letters, digits, '-' and '_': a bundle's name or hash that can be part of a path or an address
/// without leading anywhere else.
bool IsPlainName(std::string_view name);

} // namespace ContentFiles
