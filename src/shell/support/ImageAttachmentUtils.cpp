/*
 * Writes a picture to the cache folder as an opaque PNG and removes it again. The path that
 * CreateTempImage returns is what DestroyAttachment expects back, and the same name gives the same
 * path.
 */
#include "shell/support/ImageAttachmentUtils.h"

#include <fmt/format.h>

#include "host/core/Exceptions.h"
#include "host/graphics/Png.h"
#include "host/platform/Files.h"
#include "host/platform/Platform.h"

namespace ImageAttachmentUtils {
namespace {

/// Only a plain file name stays in the cache folder.
void RequirePlainName(std::string_view name) {
    const bool isPlain = !name.empty() && name != "." && name != ".." &&
                         name.find_first_of("/\\") == std::string_view::npos &&
                         name.find('\0') == std::string_view::npos;
    if (!isPlain)
        throw ArgumentException(
            fmt::format("an attachment's name is a file name without a folder, not \"{}\"", name));
}

} // namespace

Bitmap CreateImage(const Bitmap& image) {
    // The change is made on a copy, so the caller's bitmap keeps its alpha.
    Bitmap copy = image;
    for (Pixel& pixel : copy.pixels()) pixel.a = 255;
    return copy;
}

std::filesystem::path CreateTempImage(const Bitmap& image, std::string_view name) {
    // This must precede the joining of the path, since an absolute name would replace the cache
    // folder altogether.
    RequirePlainName(name);
    Files& files = *Platform::Get().files;
    const std::filesystem::path path = files.cacheFolder() / fmt::format("{}.png", name);
    files.Write(path, Png::Encode(CreateImage(image), Png::Alpha::Drop));
    return path;
}

void DestroyAttachment(const std::filesystem::path& attachment) {
    // An empty path stands for a letter without a picture, so there is nothing to remove.
    if (attachment.empty()) return;
    // The path is rebuilt from the cache folder and the bare file name and must come out the same:
    // "sub/a.png" below that folder rebuilds without "sub" and is refused.
    Files& files = *Platform::Get().files;
    // Removing is recursive, so nothing but what was written here may be given.
    if (attachment.extension() != ".png" || files.cacheFolder() / attachment.filename() != attachment)
        throw ArgumentException(
            fmt::format("\"{}\" is not an attachment in the cache folder", attachment.string()));
    files.Remove(attachment);
}

} // namespace ImageAttachmentUtils
