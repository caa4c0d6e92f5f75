#pragma once

#include <string>
#include <typeinfo>

#include "host/core/Describe.h"

/// The name of an asset of type `T` that is loaded only when somebody asks for it, unlike a `Ref`.
template <class T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool isValid() const { return !path_.empty(); }

    bool operator==(const AssetReference&) const = default;

private:
    std::string path_;
};

std::string ReadAssetPath(const DataNode& data, const std::type_info& type, ReadContext& context);

template <class T>
void ReadValue(AssetReference<T>& reference, const DataNode& data, ReadContext& context) {
    reference = AssetReference<T>(ReadAssetPath(data, typeid(T), context));
}
