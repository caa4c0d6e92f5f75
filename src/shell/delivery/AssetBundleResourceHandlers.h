/*
 * Declares the handlers that fetch a bundle, as a tree of classes under one interface. The base
 * keeps the request, the callback and the progress, while each family below it judges which
 * addresses it takes. The pack and web families turn the address into a pack name or a request and
 * pass that to `BeginOperationImpl`, where their synchronous and asynchronous kinds part.
 * `CanBeginOperation` looks at the request's address and stores nothing, so it can be asked before
 * `BeginOperation`.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/assets/bundles/BundleProvider.h"
#include "shell/delivery/AssetPackStore.h"
#include "shell/delivery/WebRequestQueue.h"

namespace Corvantine::AssetDelivery {

// Declared ahead because the callback type names the interface, which in turn takes the callback.
class IAssetBundleResourceHandler;
using HandlerCallback = std::function<void(IAssetBundleResourceHandler& handler, AssetBundle::Pointer bundle,
                                           std::exception_ptr failure)>;

/// One way of getting a bundle: from a file, an asset pack or a web address.
class IAssetBundleResourceHandler {
public:
    virtual ~IAssetBundleResourceHandler() = default;

    virtual bool CanBeginOperation(const BundleRequest& request) const = 0;

    /// Calls back once, now or in a later frame.
    virtual void BeginOperation(std::shared_ptr<BundleRequest> request, HandlerCallback callback) = 0;
    virtual float PercentComplete() const = 0;
};

class AssetBundleResourceHandlerBase : public IAssetBundleResourceHandler, public Tracked {
public:
    bool CanBeginOperation(const BundleRequest& request) const override {
        return IsValidPath(request.location().address);
    }
    void BeginOperation(std::shared_ptr<BundleRequest> request, HandlerCallback callback) override;
    // The synchronous file and pack handlers keep this 0; the other handlers override it.
    float PercentComplete() const override { return 0; }

protected:
    virtual bool IsValidPath(const std::string& path) const = 0;
    // Each way through an implementation has to end in `Finish` or `Fail`, or the caller is never
    // called back.
    virtual void BeginPathOperation(const std::string& path) = 0;

    /// A load that ends without a bundle fails with "Assetbundle failed to load.".
    void Finish(AssetBundle::Pointer bundle, std::exception_ptr failure = nullptr);
    void Fail(const std::string& message);
    // Reads the stored request, so it may be used only after `BeginOperation`.
    const BundleOptions& options() const { return provideHandle_->location().options; }

    std::shared_ptr<BundleRequest> provideHandle_;
    HandlerCallback completedCallback_;
    // Set to 1 by `Finish` on success and failure alike; web downloads also move it as data
    // arrives.
    float progress_ = 0;
};

// Loads within `BeginOperation`, so the callback has already run when that returns.
class LocalSyncAssetBundleResourceHandler final : public AssetBundleResourceHandlerBase {
protected:
    bool IsValidPath(const std::string& path) const override;
    void BeginPathOperation(const std::string& path) override;
};

class LocalAsyncAssetBundleResourceHandler : public AssetBundleResourceHandlerBase {
public:
    // The file load reports no steps in between, so this reads 0 until `Finish` and 1 from then
    // on.
    float PercentComplete() const override { return progress_; }

protected:
    bool IsValidPath(const std::string& path) const override;
    void BeginPathOperation(const std::string& path) override;

private:
    Task<> Load(std::string path);
};

/// A file inside the app's package, which the desktop does not have.
class JarAsyncAssetBundleResourceHandler final : public LocalAsyncAssetBundleResourceHandler {
protected:
    // Looks at the prefix alone, in place of the inherited test that the file exists.
    bool IsValidPath(const std::string& path) const override { return path.starts_with("jar:"); }
};

class AssetPackAssetBundleResourceHandlerBase : public AssetBundleResourceHandlerBase {
protected:
    /// Under the content folder, ending in ".bundle", and named in "AssetPacks".
    bool IsValidPath(const std::string& path) const override;
    void BeginPathOperation(const std::string& path) override;
    virtual void BeginOperationImpl(const std::string& assetPackName) = 0;

    // Null until a pack has been asked for, which `PercentComplete` has to allow for.
    std::shared_ptr<AssetPackRequest> playAssetPackRequest_;
};

class AssetPackSyncAssetBundleResourceHandler final : public AssetPackAssetBundleResourceHandlerBase {
protected:
    void BeginOperationImpl(const std::string& assetPackName) override;
};

class AssetPackAsyncAssetBundleResourceHandler final : public AssetPackAssetBundleResourceHandlerBase {
public:
    float PercentComplete() const override;

protected:
    void BeginOperationImpl(const std::string& assetPackName) override;

private:
    Task<> Load();
};

// Holds what both web handlers share: making the request, following its progress and retrying. A
// derived class decides only how the request is sent.
class WebRequestAssetBundleResourceHandlerBase : public AssetBundleResourceHandlerBase {
public:
    float PercentComplete() const override { return progress_; }

protected:
    bool IsValidPath(const std::string& path) const override { return path.find("://") != std::string::npos; }
    void BeginPathOperation(const std::string& path) override;
    virtual void BeginOperationImpl(WebRequestQueueOperation::Send send) = 0;

    /// Hands on the bundle, or tries again while the retries allow.
    void OnRequestCompleted(const Task<AssetBundle::Pointer>& request);
    WebRequestQueueOperation::Send MakeRequest();

    // How many requests have been repeated so far, held against the `retryCount` of the options.
    int retries_ = 0;
};

class WebRequestSyncAssetBundleResourceHandler final : public WebRequestAssetBundleResourceHandlerBase {
protected:
    void BeginOperationImpl(WebRequestQueueOperation::Send send) override;
};

class WebRequestAsyncAssetBundleResourceHandler final : public WebRequestAssetBundleResourceHandlerBase {
protected:
    void BeginOperationImpl(WebRequestQueueOperation::Send send) override;

private:
    // Kept because the request may still be waiting in the queue when `BeginOperationImpl`
    // returns; a retry replaces it.
    std::shared_ptr<WebRequestQueueOperation> webRequestQueueOperation_;
};

} // namespace Corvantine::AssetDelivery
