#pragma once

#include <string>
#include <typeinfo>

/// A class's name with its namespaces, joined by dots: "Corvantine.UI.MenuBase".
std::string FullNameOf(const std::type_info& type);

/// A class's name without its namespaces: "MenuBase".
std::string ShortNameOf(const std::type_info& type);
