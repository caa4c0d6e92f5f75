#pragma once

#include <functional>
#include <memory>

#include "host/assets/bundles/AssetBundle.h"
#include "host/assets/bundles/BundleLocation.h"

/// The asset library's request for one bundle.
class BundleRequest {
public:
    explicit BundleRequest(BundleLocation location) : location_(std::move(location)) {}

    const BundleLocation& location() const { return location_; }

    /// With a bundle the request has succeeded; without one, `failure` says why not. The first call counts.
    void Complete(AssetBundle::Pointer bundle, std::exception_ptr failure = nullptr);

    /// `source` gives a fraction, and is dropped on completion.
    void SetProgressSource(std::function<float()> source);

    bool isDone() const { return bundle_ || failure_; }
    float progress() const;
    const AssetBundle::Pointer& bundle() const { return bundle_; }
    const std::exception_ptr& failure() const { return failure_; }

private:
    BundleLocation location_;
    AssetBundle::Pointer bundle_;
    std::exception_ptr failure_;
    std::function<float()> progressSource_;
};

/// Where the asset library gets its bundles. It asks once for each bundle of a catalog, and again only
/// after a failure.
class BundleProvider {
public:
    virtual ~BundleProvider() = default;

    /// Completes the request, now or later. Doing so within the call lets loads finish within theirs.
    virtual void Provide(std::shared_ptr<BundleRequest> request) = 0;
};

/// Opens a file at once, and downloads a web address through the cache, with the retries its options allow.
class DefaultBundleProvider final : public BundleProvider {
public:
    void Provide(std::shared_ptr<BundleRequest> request) override;
};
