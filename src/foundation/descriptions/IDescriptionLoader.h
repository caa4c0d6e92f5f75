#pragma once

#include <string>

#include "foundation/descriptions/Description.h"

namespace Corvantine::Descriptions {

class IDescriptionLoader {
public:
    virtual ~IDescriptionLoader() = default;

    /// Empty when the asset is missing, fails to load or is of another type.
    template <class TDescription = Description>
    Ref<TDescription> LoadDescription(const std::string& path) {
        return Load(path).template As<TDescription>();
    }

private:
    virtual Ref<Description> Load(const std::string& path) = 0;
};

} // namespace Corvantine::Descriptions
