#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/core/Enum.h"
#include "host/graphics/Bitmap.h"

class Sprite;
class Texture;

enum class Blend { Normal, Additive };
ENUM_NAMES(Blend, Normal, Additive)

/// Which side of a mask's shape shows.
enum class MaskSide { Inside, Outside };

/// A piece of a texture, laid out once and drawn many times.
struct TexturedQuad {
    Rect rect;

    /// In the texture's pixels, counted from its top left as in a `Bitmap`.
    Rect source;
    Color color;
};

/// Everything that one picture shows, back to front, in screen pixels with y up. Whatever is invisible or
/// outside the clip is left out. Its storage is kept from one `Reset` to the next.
///
/// The `Add` methods take a shape in local space and the map from there to the screen.
class DrawList {
public:
    struct Vertex {
        Vec2 position;

        /// In the texture's pixels from its top left, so a texture may grow after it has been used.
        Vec2 source;

        /// Premultiplied. Additive light is colour without alpha, so it needs no batch of its own.
        Pixel color;

        bool operator==(const Vertex&) const = default;
    };

    /// Anticlockwise from the lower left, before it was transformed.
    using Quad = std::array<Vertex, 4>;

    /// A run of quads that can be drawn in one call.
    struct Batch {
        /// Null for plain colour.
        std::shared_ptr<Texture> texture;

        /// How many times the texture should be halved to look smooth at this size.
        int halvings = 0;
        Rect clip;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The batches from `shape` up to `content` are not shown, but decide where those from `content` up to
    /// `end` are. Masks are listed in the order they were pushed, so an outer one precedes those inside it.
    struct Mask {
        MaskSide side = MaskSide::Inside;
        Rect shapeBounds;
        std::uint32_t shape = 0, content = 0, end = 0;

        bool operator==(const Mask&) const = default;
    };

    /// What one drawing added, if it all went into one batch under the clip it found: so that another
    /// list can take it over as it is.
    struct Run {
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;
        std::uint32_t batch = 0;
    };

    /// Where the next drawing begins, for `RunSince`.
    struct Mark {
        std::uint32_t quad = 0;
        std::uint32_t batch = 0;
        std::uint32_t scopeDepth = 0;
        Rect clip;
        bool isBatchOpen = false;
    };

    static constexpr int MostHalvings = 4;

    /// How often to halve a texture, each of whose pixels covers `scale` real ones.
    static int HalvingsAt(float scale);

    /// Empties the list, for a picture of `size` that will be shown at `pixelScale` real pixels to one.
    void Reset(Vec2i size, float pixelScale = 1);

    Vec2i size() const { return size_; }
    float pixelScale() const { return pixelScale_; }

    void AddRect(const Rect& rect, const Affine& toScreen, Color color, Blend blend = Blend::Normal);

    /// Between two points of the screen.
    void AddLine(Vec2 from, Vec2 to, float thickness, Color color);

    /// The whole texture, stretched over `rect`. A null one draws nothing.
    void AddImage(const std::shared_ptr<Texture>& texture, const Rect& rect, const Affine& toScreen,
                  Color color = {}, Blend blend = Blend::Normal);

    /// The part of that same image which lies within `part`, in fractions of the way across and up.
    void AddImagePart(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& part,
                      const Affine& toScreen, Color color = {}, Blend blend = Blend::Normal);

    /// The sprite stretched over `rect` but for its border, each pixel of which takes `unitsPerPixel`.
    /// Where that does not fit, the border shrinks in proportion, so round corners stay round.
    void AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, const Affine& toScreen,
                   Color color = {}, Blend blend = Blend::Normal);

    /// From the texture as it is, never halved: for pieces that were made for the size they are shown at.
    void AddQuads(const std::shared_ptr<Texture>& texture, std::span<const TexturedQuad> quads,
                  const Affine& toScreen, Color tint = {});

    /// One such piece, which runs from its own colour at the bottom to `topColor`.
    void AddGradientQuad(const std::shared_ptr<Texture>& texture, const TexturedQuad& quad, Color topColor,
                         const Affine& toScreen);

    Mark mark() const {
        return {static_cast<std::uint32_t>(quads_.size()), static_cast<std::uint32_t>(batches_.size()),
                static_cast<std::uint32_t>(scopes_.size()), clip_, isBatchOpen_};
    }

    /// What was added since `mark`, unless it took more than one batch or left another clip or mask.
    std::optional<Run> RunSince(const Mark& mark) const;

    /// Adds again what `from` holds in that run, if it was made under the same clip as there is now.
    bool AddRun(const DrawList& from, const Run& run);

    /// Puts what `from` holds in `run` in the place of `into`, if the two are alike but for their quads.
    bool ReplaceRun(const Run& into, const DrawList& from, const Run& run);

    /// The part of the screen that can be drawn in now.
    const Rect& clip() const { return clip_; }
    bool IsVisible(const Rect& onScreen) const { return !clip_.Intersection(onScreen).isEmpty(); }

    /// Until the matching `Pop`, draws only inside that part of the screen.
    void PushClip(const Rect& onScreen);

    /// Until the matching `Pop`, draws only on one side of the shape: the alpha of what `addShape()` adds.
    template <class AddShape>
    void PushMask(MaskSide side, AddShape&& addShape) {
        BeginShape(side);
        addShape();
        EndShape();
    }

    /// Ends the newest clip or mask.
    void Pop();
    void PopAll();

    std::span<const Quad> quads() const { return quads_; }
    std::span<const Batch> batches() const { return batches_; }
    std::span<const Mask> masks() const { return masks_; }

    std::span<const Quad> QuadsOf(const Batch& batch) const {
        return quads().subspan(batch.firstQuad, batch.quadCount);
    }
    static Rect BoundsOf(const Quad& quad);

    bool operator==(const DrawList&) const = default;

private:
    struct Scope {
        Rect outerClip;

        /// -1 for a clip.
        int mask = -1;

        bool operator==(const Scope&) const = default;
    };

    void Add(const std::shared_ptr<Texture>& texture, int halvings, const Rect& rect, const Rect& source,
             const Affine& toScreen, Pixel color);
    int HalvingsUnder(const Affine& toScreen, Vec2 unitsPerPixel) const;
    void BeginShape(MaskSide side);
    void EndShape();

    /// Makes the next quad start a batch, and gives that batch's index.
    std::uint32_t CloseBatch();

    Vec2i size_{0, 0};
    float pixelScale_ = 1;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::vector<Mask> masks_;

    Rect clip_;
    std::vector<Scope> scopes_;
    bool isBatchOpen_ = false;
};
