/*
 * Opens a font through FreeType, gives the measures of its glyphs in ems and rasterises them.
 * Glyphs are loaded in font units, which ToEms converts. Rasterize scales an outline to pixels,
 * has Flattener list its edges, fills a bitmap made to its measure and passes the edges to Grow.
 * Loading a glyph replaces the one in the face's slot, so the methods that load one must not
 * overlap on the same Typeface, though they are const.
 */
#include "host/graphics/text/Typeface.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "host/core/Exceptions.h"

namespace {

/// FreeType counts positions in 64ths of a pixel.
constexpr float Subpixels = 64;

FT_Library NewLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

// The first call, with no buffer and a length of 0, just asks for the size. A font without the
// table gives an empty vector.
std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

/// Turns an outline's curves into straight edges.
class Flattener {
public:
    static std::vector<GlyphBitmap::Edge> EdgesOf(FT_Outline& outline) {
        using Point = const FT_Vector*;
        static constexpr FT_Outline_Funcs Steps{
            .move_to = [](Point to, void* self) { return Of(self).MoveTo(At(to)); },
            .line_to = [](Point to, void* self) { return Of(self).LineTo(At(to)); },
            .conic_to = [](Point control, Point to,
                           void* self) { return Of(self).ConicTo(At(control), At(to)); },
            .cubic_to = [](Point a, Point b, Point to,
                           void* self) { return Of(self).CubicTo(At(a), At(b), At(to)); },
        };
        Flattener flattener;
        FT_Outline_Decompose(&outline, &Steps, &flattener);
        return std::move(flattener.edges_);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static Vec2 At(const FT_Vector* point) { return Vec2(point->x, point->y) / Subpixels; }

    // Adds no edge. FreeType closes each contour with a segment back to its start, so the edges
    // form closed loops. A result other than zero would stop the decomposition.
    int MoveTo(Vec2 to) {
        pen_ = to;
        return FT_Err_Ok;
    }

    int LineTo(Vec2 to) {
        edges_.push_back({pen_, to});
        return MoveTo(to);
    }

    // The same curve as a cubic: each control point lies two thirds of the way to the conic's.
    // With 0, 3 and 6 along an axis they are 2 and 4.
    int ConicTo(Vec2 control, Vec2 to) {
        return CubicTo(Lerp(pen_, control, 2.0f / 3), Lerp(to, control, 2.0f / 3), to);
    }

    int CubicTo(Vec2 a, Vec2 b, Vec2 to) {
        constexpr float TolerancePixels = 0.06f;
        // Kept, because each LineTo moves the pen while the formula still needs the start.
        const Vec2 from = pen_;
        const float bend = std::max(glm::length(from - 2.0f * a + b), glm::length(a - 2.0f * b + to));
        // With n pieces the edges stray from the curve by at most 0.75 * bend / n². A bend of 3
        // pixels gives sqrt(37.5), rounded up to 7 pieces. A bend of 0 gives none, which skips the
        // loop and leaves one straight edge.
        const int pieces = CeilToInt(std::sqrt(0.75f * bend / TolerancePixels));
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces), u = 1 - t;
            LineTo(u * u * u * from + 3 * u * u * t * a + 3 * u * t * t * b + t * t * t * to);
        }
        return LineTo(to);
    }

    Vec2 pen_{0, 0};
    std::vector<GlyphBitmap::Edge> edges_;
};

// The control box takes in the control points of the curves, so it may be larger than the shape
// but not smaller. Both corners move outwards to whole pixels: a left edge at 1.1 with a margin of
// 2 starts at -1.
GlyphBitmap BlankAround(const FT_Outline& outline, float margin) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const Vec2i low(glm::floor(Vec2(box.xMin, box.yMin) / Subpixels - margin));
    const Vec2i size = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / Subpixels + margin)) - low;
    return {low, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y))};
}

void Fill(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap) {
    FT_Outline_Translate(&outline, bitmap.corner.x * -64, bitmap.corner.y * -64);
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.size.y),
                           .width = static_cast<unsigned>(bitmap.size.x),
                           .pitch = bitmap.size.x,
                           .buffer = bitmap.coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &outline, &target);
}

} // namespace

// When this throws, library_ is already built, so its deleter closes the library and, with it, a
// face that was opened.
Typeface::Typeface(const FontFile& file) : library_(NewLibrary(), FT_Done_FreeType) {
    if (FT_New_Face(library_.get(), file.path.c_str(), file.index, &face_) != 0 || !FT_IS_SCALABLE(face_))
        throw IOException(fmt::format("The font file {} cannot be read; reinstall it.", file.path.string()));
    kerning_ = PairKerning(ReadTable(face_, TTAG_GPOS));
}

unsigned Typeface::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face_, character);
}

float Typeface::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    return ToEms(advance);
}

float Typeface::Kerning(unsigned first, unsigned second) const {
    return ToEms(kerning_.Between(first, second));
}

float Typeface::MeasureCapHeight() const {
    FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE);
    return ToEms(face_->glyph->metrics.horiBearingY);
}

GlyphBitmap Typeface::Rasterize(unsigned glyph, float size, Vec2 shift, float radius) const {
    // A glyph without an outline, such as a space, gives an empty bitmap.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0 || face_->glyph->outline.n_points == 0) return {};
    FT_Outline& outline = face_->glyph->outline;
    for (FT_Vector& point : std::span(outline.points, static_cast<std::size_t>(outline.n_points))) {
        const Vec2 placed = (Vec2(ToEms(point.x), ToEms(point.y)) * size + shift) * Subpixels;
        point = {RoundToInt(placed.x), RoundToInt(placed.y)};
    }
    // Taken before Fill, which moves the outline to the bitmap's corner. The edges stay in the
    // coordinates in which that corner is given.
    const auto edges = Flattener::EdgesOf(outline);
    GlyphBitmap bitmap = BlankAround(outline, radius);
    Fill(library_.get(), outline, bitmap);
    bitmap.Grow(edges, radius);
    return bitmap;
}

float Typeface::ToEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / face_->units_per_EM;
}
