#include "host/scene/Template.h"

#include "host/core/TypeBuilder.h"
#include "host/scene/TemplateBuilder.h"

void Template::Describe(TypeBuilder<Template>& type) {
    type.Base<ObjectSource>();
}

void Template::Load(const DataNode& data, AssetResolver& assets) {
    TemplateBuilder builder(*this, assets);
    // The objects stand before any field is read, since a field may lead to an asset that points back here.
    root_ = builder.BuildTemplate(data);
    builder.ReadFields(*root_);
}

AnyRef Template::FindOnRoot(const TypeInfo& type) const {
    return root_ ? FindOnObject(*root_, type) : AnyRef();
}

void SceneAsset::Load(const DataNode& data, AssetResolver& assets) {
    TemplateBuilder builder(*this, assets);
    top_ = builder.BuildScene(data);
    builder.ReadFields(*top_);
}
