/*
 * Converts between PNG bytes and bitmaps through libspng. Reading goes through `Open`, which sets
 * the limits before handing over the bytes, so that an oversized header is refused before a bitmap
 * is allocated for it. Writing packs the pixels first, then streams the result into a growing
 * buffer. Each library status passes through `Require`, which turns failure into an exception.
 */
#include "host/graphics/Png.h"

#include <memory>
#include <new>

#include <spng.h>

namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Require(int status) {
    if (status != 0)
        throw PictureException(std::string("Not a usable PNG picture: ") + spng_strerror(status));
}

Context NewContext(int flags) {
    Context context(spng_ctx_new(flags), &spng_ctx_free);
    if (!context) throw std::bad_alloc();
    return context;
}

// The library reads from `png` without copying it, so those bytes must outlive the context.
Context Open(BytesView png) {
    constexpr std::size_t MetadataLimit = 4 << 20;
    Context context = NewContext(0);
    Require(spng_set_image_limits(context.get(), Png::LongestSide, Png::LongestSide));
    Require(spng_set_chunk_limits(context.get(), MetadataLimit, MetadataLimit));
    Require(spng_set_png_buffer(context.get(), png.data(), png.size()));
    return context;
}

Vec2i SizeOf(const Context& context) {
    spng_ihdr header{};
    Require(spng_get_ihdr(context.get(), &header));
    return {header.width, header.height};
}

// Takes the first 3 or 4 bytes of each pixel, which relies on alpha lying last in `Pixel`. Two
// pixels give 8 bytes with alpha, 6 without.
Bytes Pack(const Bitmap& bitmap, Png::Alpha alpha) {
    Bytes packed;
    packed.reserve(bitmap.pixels().size_bytes());
    const std::size_t partCount = alpha == Png::Alpha::Keep ? 4 : 3;
    for (const Pixel& pixel : bitmap.pixels())
        packed.append(reinterpret_cast<const char*>(&pixel), partCount);
    return packed;
}

// Returning 0 tells the library that the write succeeded.
int AppendTo(spng_ctx*, void* bytes, void* data, std::size_t length) {
    static_cast<Bytes*>(bytes)->append(static_cast<const char*>(data), length);
    return 0;
}

} // namespace

Vec2i Png::ReadSize(BytesView png) {
    return SizeOf(Open(png));
}

Bitmap Png::Decode(BytesView png) {
    const Context context = Open(png);
    Bitmap bitmap(SizeOf(context));
    const std::span<Pixel> pixels = bitmap.pixels();
    // Whatever the file's colour type, this expands to four bytes per pixel, with transparency
    // from a tRNS chunk applied.
    Require(spng_decode_image(context.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8,
                              SPNG_DECODE_TRNS));
    return bitmap;
}

Bytes Png::Encode(const Bitmap& bitmap, Alpha alpha) {
    spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.width()),
                     .height = static_cast<std::uint32_t>(bitmap.height()),
                     .bit_depth = 8,
                     .color_type = static_cast<std::uint8_t>(
                         alpha == Alpha::Keep ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR)};
    const Bytes packed = Pack(bitmap, alpha);
    Bytes png;
    const Context context = NewContext(SPNG_CTX_ENCODER);
    Require(spng_set_png_stream(context.get(), AppendTo, &png));
    Require(spng_set_ihdr(context.get(), &header));
    // `SPNG_FMT_PNG` means that the data is already laid out as the header says, so `Pack` and
    // `color_type` must agree.
    Require(
        spng_encode_image(context.get(), packed.data(), packed.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    return png;
}
