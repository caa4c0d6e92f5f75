#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <SDL.h>

#include "host/desktop/SdlTextureCache.h"

/// Draws lists with an SDL renderer. It fills as few pixels as it can, because a machine without a graphics
/// card pays for each one.
class SdlPainter {
public:
    /// The real pixels that a picture of `size` takes at that scale.
    static Vec2i PixelSize(Vec2i size, float scale);

    /// `isBackBufferKept` when the window's back buffer is never swapped, but shown in parts, so that it
    /// keeps what was drawn in it.
    SdlPainter(SDL_Renderer& renderer, bool isBackBufferKept)
        : renderer_(renderer), textures_(renderer), isBackBufferKept_(isBackBufferKept) {}

    /// Draws into the window's back buffer with the picture's top left at `corner`, and bars around it. What
    /// was drawn last is kept, in the back buffer or a picture of its own, and only the places where `list`
    /// differs from it are drawn again. Gives the parts of the window, in its pixels from the top left, that
    /// should be shown: none when nothing differs, unless `isExposed`, which asks for the whole of it.
    std::span<const SDL_Rect> PaintWindow(const DrawList& list, Vec2i corner, float scale, bool isExposed);

    /// After a swap, or a change of mind: the next paint draws the window whole, and from then on the back
    /// buffer is kept or not.
    void ForgetWindow(bool isBackBufferKept) {
        isBackBufferKept_ = isBackBufferKept;
        shown_ = {};
    }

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

    /// What the window's picture was last drawn from.
    struct Shown {
        DrawList list;
        std::vector<std::uint64_t> versions;
        float scale = 0;
        Vec2i window{0, 0};
        Vec2i corner{0, 0};
    };

    /// Notes in `recorded_` the textures that hold a new recording.
    void PaintRecordingsIn(const DrawList& list);
    Picture PaintPicture(const DrawList& list);

    /// Only within `areas`. Gives whether the picture is opaque.
    bool Paint(const DrawList& list, float scale, const Surface& surface, std::span<const SDL_Rect> areas);

    /// Where the window's picture is drawn: the back buffer itself, if it is kept, or else `frame_`. What was
    /// shown is forgotten if the picture no longer holds it.
    Surface WindowPicture(Vec2i window, Vec2i corner);

    /// Notes what the window's picture now shows.
    void Keep(Vec2i window, Vec2i corner);

    /// The places where `list_` may look other than `shown_` did, in as few rectangles as pay; or nothing
    /// when it is quicker, or only right, to draw it all.
    std::optional<std::span<const SDL_Rect>> FindChanges();
    void AddChange(const DrawList::Quad& quad, const Rect& clip);
    void MergeChanges();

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

    /// Every pixel that anything drawn within `rect` may touch.
    SDL_Rect PixelsAround(const Rect& rect) const;

    SDL_Renderer& renderer_;
    SdlTextureCache textures_;

    /// Pictures in which a mask's content and shape are drawn apart. SDL has no stencil.
    std::vector<Layer> layers_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;

    /// Unless the back buffer is kept: what the window shows, but for its bars.
    Layer frame_;
    bool isBackBufferKept_;
    Shown shown_;
    std::vector<SDL_Rect> shownAreas_;
    /// Since the window was last painted, pictures included.
    std::vector<const Texture*> recorded_;
    std::vector<SDL_Rect> changes_;

    // What is being painted.
    const DrawList* list_ = nullptr;
    float scale_ = 1;
    Vec2i pixelSize_{0, 0};
};
