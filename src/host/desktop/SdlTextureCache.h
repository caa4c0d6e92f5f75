#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "host/desktop/SdlHandles.h"
#include "host/graphics/DrawList.h"

/// The renderer's copies of the textures that have been drawn: premultiplied, and only as large as needed.
class SdlTextureCache {
public:
    struct Copy {
        /// Null when the picture could not be made, which is logged once.
        SDL_Texture* texture = nullptr;
        bool isOpaque = false;
    };

    explicit SdlTextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// `screenPixels` is the size of the picture being drawn, in real pixels.
    Copy Get(const std::shared_ptr<Texture>& texture, int halvings, Vec2i screenPixels);

    /// Keeps a drawn recording as that texture's copy.
    void Adopt(const std::shared_ptr<Texture>& texture, SdlHandle<SDL_Texture> picture, bool isOpaque);

    /// An undefined picture that can be drawn into. Throws when the renderer refuses.
    SdlHandle<SDL_Texture> CreateTarget(Vec2i size) const;

    /// Frees the copies of textures that have died.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        std::uint64_t version = 0;
        std::array<SdlHandle<SDL_Texture>, DrawList::MostHalvings + 1> levels;
        bool isOpaque = false;
        bool isRecording = false;
        bool hasFailed = false;
    };

    Entry& EntryOf(const std::shared_ptr<Texture>& texture);
    void CatchUp(Entry& entry, Texture& texture) const;
    void Fill(Entry& entry, Bitmap bitmap, int firstLevel, int lastLevel) const;
    SdlHandle<SDL_Texture> Create(Vec2i size, int access) const;

    SDL_Renderer& renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
};
