#pragma once

// The game lives in no namespace, and uses these parts of the framework all the time.

namespace Corvantine {

class ICoroutineManager;
class IServiceConsumer;
class IServiceLocator;

namespace AssetManagement {
class IAssetManager;
class IAssetRequest;
enum class LoadFailedCause;
} // namespace AssetManagement

namespace Descriptions {
class Description;
class IDescriptionDatabase;
} // namespace Descriptions

namespace I18n {
class ILocalization;
} // namespace I18n

namespace Serialization {
class INode;
class INodeSerializable;
} // namespace Serialization

} // namespace Corvantine

using Corvantine::ICoroutineManager;
using Corvantine::IServiceConsumer;
using Corvantine::IServiceLocator;
using Corvantine::AssetManagement::IAssetManager;
using Corvantine::AssetManagement::IAssetRequest;
using Corvantine::AssetManagement::LoadFailedCause;
using Corvantine::Descriptions::Description;
using Corvantine::Descriptions::IDescriptionDatabase;
using Corvantine::I18n::ILocalization;
using Corvantine::Serialization::INode;
using Corvantine::Serialization::INodeSerializable;
