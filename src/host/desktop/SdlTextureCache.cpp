/*
 * Keeps SDL copies of textures, made when first asked for, at full size or halved several times.
 * Get finds the entry, brings it up to the texture's version and fills the level that is lacking,
 * while Adopt stores a picture that was drawn elsewhere. Entries are keyed by address and hold
 * weak references, so a copy can outlive its texture until Sweep runs or a new texture at that
 * address takes the entry over.
 */
#include "host/desktop/SdlTextureCache.h"

#include <SDL.h>

#include "host/core/Log.h"
#include "host/graphics/Png.h"
#include "host/graphics/Texture.h"

namespace {

Vec2i SizeOf(SDL_Texture* texture) {
    Vec2i size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

void Upload(SDL_Texture* texture, Vec2i corner, const Bitmap& bitmap) {
    if (bitmap.pixels().empty()) return;
    const SDL_Rect area{corner.x, corner.y, bitmap.width(), bitmap.height()};
    SDL_UpdateTexture(texture, &area, bitmap.pixels().data(),
                      bitmap.width() * static_cast<int>(sizeof(Pixel)));
}

} // namespace

SdlTextureCache::Copy SdlTextureCache::Get(const std::shared_ptr<Texture>& texture, int halvings,
                                           Vec2i screenPixels) {
    Entry& entry = EntryOf(texture);
    if (entry.version != texture->version()) CatchUp(entry, *texture);
    // A recording has level 0 alone, the one that Adopt stored.
    if (entry.isRecording) halvings = 0;
    // A failure is remembered, so that a broken picture is not decoded at each draw. CatchUp
    // clears the mark when the version changes.
    if (!entry.levels[halvings] && !entry.hasFailed) {
        try {
            if (texture->bitmap()) {
                Fill(entry, *texture->bitmap(), halvings, halvings);
            } else {
                // From the size that covers the screen down, so that a picture which grows from nothing is
                // decoded once. Art made for larger screens keeps no copy that this one cannot show.
                const Vec2 cover = Vec2(screenPixels) / Vec2(texture->size());
                // The lower of the two levels comes first, so the one asked for is among those
                // filled. If `halvings` is 2 and the screen needs 1, level 1 and the smaller ones
                // are made.
                Fill(entry, Png::Decode(texture->png()),
                     std::min(halvings, DrawList::HalvingsAt(std::max(cover.x, cover.y))),
                     DrawList::MostHalvings);
            }
        } catch (const Exception& failure) {
            Log::Error("[SdlTextureCache.Get] A picture cannot be drawn. {}", failure.what());
            entry.hasFailed = true;
        }
    }
    SDL_Texture* const copy = entry.levels[halvings].get();
    return {copy, copy && entry.isOpaque};
}

void SdlTextureCache::Adopt(const std::shared_ptr<Texture>& texture, SdlHandle<SDL_Texture> picture,
                            bool isOpaque) {
    Entry& entry = EntryOf(texture);
    entry.levels[0] = std::move(picture);
    entry.isOpaque = isOpaque;
    entry.isRecording = true;
}

SdlHandle<SDL_Texture> SdlTextureCache::CreateTarget(Vec2i size) const {
    return Create(size, SDL_TEXTUREACCESS_TARGET);
}

void SdlTextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& pair) { return pair.second.owner.expired(); });
}

SdlTextureCache::Entry& SdlTextureCache::EntryOf(const std::shared_ptr<Texture>& texture) {
    // A missing entry is created here with an empty owner, which counts as expired and so is set
    // up below.
    Entry& entry = entries_[texture.get()];
    // A new texture may stand at the address of one that has died since the last sweep.
    if (entry.owner.expired()) entry = {.owner = texture, .version = texture->version()};
    return entry;
}

void SdlTextureCache::CatchUp(Entry& entry, Texture& texture) const {
    const std::optional<Texture::Region> changed = texture.TakeChangedRegion();
    Entry updated{.owner = entry.owner, .version = texture.version()};
    // A patch fits only a full-size copy whose size has not changed. In any other case the entry
    // ends up empty and Get fills it again. Halved levels are dropped either way, as they were
    // averaged from the old pixels.
    if (changed && entry.levels[0] && !entry.isRecording && SizeOf(entry.levels[0].get()) == texture.size()) {
        Bitmap patch = texture.bitmap()->Cropped(changed->min, changed->max);
        patch.Premultiply();
        Upload(entry.levels[0].get(), changed->min, patch);
        updated.levels[0] = std::move(entry.levels[0]);
        // Errs towards false: once a patch has brought in transparency, later opaque patches do
        // not restore the flag, because the rest of the picture is not looked at again.
        updated.isOpaque = entry.isOpaque && patch.IsOpaque();
    }
    entry = std::move(updated);
}

void SdlTextureCache::Fill(Entry& entry, Bitmap bitmap, int firstLevel, int lastLevel) const {
    entry.isOpaque = bitmap.IsOpaque();
    if (!entry.isOpaque) bitmap.Premultiply();
    // Each level is halved from the one before, so those under `firstLevel` are computed but not
    // uploaded. From 1 to 3, the full size is only a step on the way and three textures are made.
    for (int level = 0; level <= lastLevel; ++level) {
        if (level > 0) bitmap = bitmap.Halved();
        if (level < firstLevel || entry.levels[level]) continue;
        entry.levels[level] = Create(bitmap.size(), SDL_TEXTUREACCESS_STATIC);
        Upload(entry.levels[level].get(), {0, 0}, bitmap);
    }
}

SdlHandle<SDL_Texture> SdlTextureCache::Create(Vec2i size, int access) const {
    SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    if (!texture)
        throw PictureException(
            fmt::format("No texture of {} by {} pixels: {}", size.x, size.y, SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}
