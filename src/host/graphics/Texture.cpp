/*
 * Keeps a picture's source, which is a bitmap, PNG bytes or a recorded draw list, and tells the
 * display what to refresh. Assign and Edit mark a changed region and raise the version; taking the
 * region empties it. ReadPixels copies, decodes or captures, according to the source.
 */
#include "host/graphics/Texture.h"

#include <atomic>
#include <utility>

#include "host/graphics/DrawList.h"
#include "host/graphics/Png.h"
#include "host/platform/Display.h"
#include "host/platform/Platform.h"

Texture::Texture(Vec2i size) : size_(size) {}

// Defined here because the header only declares DrawList, and destroying a unique_ptr to one needs
// the whole type.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromPng(Bytes png) {
    std::shared_ptr<Texture> texture(new Texture(Png::ReadSize(png)));
    texture->png_ = std::move(png);
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    std::shared_ptr<Texture> texture(new Texture(bitmap.size()));
    texture->bitmap_ = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::FromRecording(DrawList recording) {
    std::shared_ptr<Texture> texture(new Texture(recording.size()));
    texture->recording_ = std::make_unique<DrawList>(std::move(recording));
    return texture;
}

namespace {

std::atomic<std::uint64_t> resizes{0};

} // namespace

std::uint64_t Texture::resizeCount() {
    return resizes.load(std::memory_order_relaxed);
}

void Texture::Assign(Bitmap bitmap) {
    // Stage compares this count between frames and keeps no earlier drawing once it differs.
    if (std::exchange(size_, bitmap.size()) != size_) resizes.fetch_add(1, std::memory_order_relaxed);
    png_ = Bytes();
    recording_.reset();
    bitmap_ = std::move(bitmap);
    changed_ = Region{.max = size_};
    ++version_;
}

Bitmap& Texture::Edit(Region region) {
    if (!bitmap_) throw InvalidOperationException("Only a texture made from a bitmap can be edited.");
    // Edits add up until the region is taken: (0, 0) to (4, 4), then (8, 8) to (10, 10), becomes
    // (0, 0) to (10, 10).
    if (changed_) region = {glm::min(region.min, changed_->min), glm::max(region.max, changed_->max)};
    changed_ = Region{glm::clamp(region.min, Vec2i(0), size_), glm::clamp(region.max, Vec2i(0), size_)};
    ++version_;
    return *bitmap_;
}

Bitmap Texture::ReadPixels(const std::shared_ptr<Texture>& texture) {
    if (texture->bitmap_) return *texture->bitmap_;
    if (!texture->png_.empty()) return Png::Decode(texture->png_);

    Display* const display = Platform::Get().display.get();
    DrawList list;
    list.Reset(texture->size_, display->pixelScale());
    list.AddImage(texture, list.clip(), Affine());
    return display->Capture(list);
}

std::unique_ptr<DrawList> Texture::TakeRecording() {
    return std::move(recording_);
}

std::optional<Texture::Region> Texture::TakeChangedRegion() {
    // A move would leave the optional engaged, and the same region would be reported again.
    return std::exchange(changed_, std::nullopt);
}
