#pragma once

#include <string>
#include <string_view>

#include "host/core/Describe.h"

/// A string field that names something defined elsewhere in the content, so that the content check can turn
/// away a name that nothing defines. Empty means none.
template <class Category>
struct CheckedName : std::string {
    using std::string::string;
    CheckedName(std::string name) : std::string(std::move(name)) {}
};

struct TextKeys {
    static constexpr std::string_view Name = "text key";
};
struct UITags {
    static constexpr std::string_view Name = "UI tag";
};

/// The id of a text in the language tables.
using TextKey = CheckedName<TextKeys>;

/// One of the names that a `UITag` carries.
using UITagName = CheckedName<UITags>;

std::string ReadCheckedName(std::string_view category, const DataNode& data, ReadContext& context);

template <class Category>
void ReadValue(CheckedName<Category>& name, const DataNode& data, ReadContext& context) {
    name = ReadCheckedName(Category::Name, data, context);
}
