#pragma once

#include <vector>

#include <SDL.h>

#include "host/desktop/SdlTextureCache.h"

/// Draws lists with an SDL renderer. It fills as few pixels as it can, because a machine without a graphics
/// card pays for each one.
class SdlPainter {
public:
    /// The real pixels that a picture of `size` takes at that scale.
    static Vec2i PixelSize(Vec2i size, float scale);

    explicit SdlPainter(SDL_Renderer& renderer) : renderer_(renderer), textures_(renderer) {}

    /// Draws into the window's back buffer with the picture's top left at `corner`, and bars around it.
    void PaintWindow(const DrawList& list, Vec2i corner, float scale);

    Bitmap Capture(const DrawList& list);

    void FreeDeadTextures() { textures_.Sweep(); }

private:
    /// Where drawing goes. Areas count from the picture's top left, whatever the surface.
    struct Surface {
        /// Null for the window.
        SDL_Texture* target = nullptr;
        Vec2i corner{0, 0};

        /// How many layers hold unfinished work, this surface included.
        std::size_t layersInUse = 0;
    };

    /// Batches from `first` up to `end`. The masks before `firstMask` are already being taken care of.
    struct Run {
        std::uint32_t first, end;
        std::size_t firstMask;
    };

    struct Layer {
        SdlHandle<SDL_Texture> texture;
        Vec2i size{0, 0};
    };

    struct Picture {
        SdlHandle<SDL_Texture> texture;
        bool isOpaque;
    };

    void PaintRecordingsIn(const DrawList& list);
    Picture PaintPicture(const DrawList& list);

    /// Gives whether the picture is opaque.
    bool Paint(const DrawList& list, float scale, const Surface& surface);

    /// The last batch that hides everything before it.
    std::optional<std::uint32_t> FindCover();
    bool IsOpaque(const DrawList::Batch& batch);
    SdlTextureCache::Copy CopyFor(const DrawList::Batch& batch);

    void DrawRun(Run run, const Surface& surface, const SDL_Rect& area);
    void DrawMasked(std::size_t maskIndex, const Surface& surface, const SDL_Rect& area);
    Surface DrawIntoLayer(Run run, std::size_t index, const SDL_Rect& area);
    void DrawBatch(const DrawList::Batch& batch, const Surface& surface, const SDL_Rect& area);
    void CopyLayer(const Surface& from, const Surface& to, const SDL_Rect& area, SDL_BlendMode mode);
    void Erase(const Surface& surface, const SDL_Rect& area);

    /// Sends drawing to that area of the surface, and gives the area in the surface's own pixels.
    SDL_Rect Select(const Surface& surface, const SDL_Rect& area);

    Vec2 ToPixels(Vec2 point) const;
    SDL_Rect ToPixels(const Rect& rect) const;

    SDL_Renderer& renderer_;
    SdlTextureCache textures_;

    /// Pictures in which a mask's content and shape are drawn apart. SDL has no stencil.
    std::vector<Layer> layers_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;

    // What is being painted.
    const DrawList* list_ = nullptr;
    float scale_ = 1;
    Vec2i pixelSize_{0, 0};
};
